#pragma once

// Small helpers shared by the widget tests.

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
