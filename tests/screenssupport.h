#pragma once

// Screens of a test's own on the offscreen platform.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Lays out the screens for the application object made next: `screens` is
// the JSON array of the offscreen platform's configuration file, written
// into `dir`.
inline bool useOffscreenScreens(const QTemporaryDir &dir, const QByteArray &screens)
{
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\"screens\": " + screens + "}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}
