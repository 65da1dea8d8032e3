#pragma once

#include <QString>

// The fixed ordnance descriptions, one text per country tab, exactly as they
// are loaded into the ordnance window: lines joined by CR LF, each text with
// its own ending.
namespace OrdnanceTexts {
QString germany();
QString japan();
QString russia();
QString allied(); // U.S.A. & U.K.
QString others(); // Italy and Poland
} // namespace OrdnanceTexts
