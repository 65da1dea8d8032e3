#pragma once

// Shared by the two start-up timing programs: once the window has been
// exposed and painted, the process ends at once, so that its lifetime is
// the time from process start until the window is shown.

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

inline int exitWhenShown(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The first paint follows the exposure.
    QCoreApplication::processEvents();
    std::_Exit(0);
}
