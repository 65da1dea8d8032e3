#pragma once

// What the three reference windows (ordnance descriptions, About box,
// readme) share besides their lifecycle (platform/singlewindow.h).

#include <QIcon>

// Their one window icon, drawn at 32 and at 48 pixels, so that neither size
// is a scaled copy of the other.
QIcon referenceWindowIcon();
