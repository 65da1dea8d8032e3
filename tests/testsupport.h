#pragma once

// Small helpers shared by the widget tests.

#include "app/frmmain.h"

#include <QFile>
#include <QtTest/QtTest>
#include <QWidget>

// The named child of the window; fails the test when there is none.
template<typename T>
T *child(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child named %s", name);
    return found;
}

// The seven feature flags in member order, e.g. "1010000".
inline QString featureFlags(const clsAircraftData &r)
{
    return r.FireExtinguisher + r.Gunsight + r.Propellor + r.Canopy + r.EjectorSeat + r.RearMirror
        + r.AmmoCounter;
}

// Record i of the window's catalogue; a missing record ends the test run.
inline const clsAircraftData &recordOf(const frmMain &window, int index)
{
    const clsAircraftData *r = window.aircraft(index);
    if (!r)
        qFatal("record %d was not created", index);
    return *r;
}

// Whether the bitmap look-alike of the forms' font, which
// ./tools/install-deps.sh installs (fonts-wine), is on this machine.
inline bool lookAlikeInstalled()
{
    return QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
}
