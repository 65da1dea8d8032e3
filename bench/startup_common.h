#pragma once

// Shared by the two start-up timing programs. Called once the window's
// show() has returned, it ends the process at once, so that the process's
// lifetime is the time from process start until the window is shown. With
// TARVIK_BENCH_UNTIL=painted it first waits until the window has been
// exposed and painted.

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

inline int exitWhenShown(QWidget &window)
{
    if (qEnvironmentVariable("TARVIK_BENCH_UNTIL") == QLatin1String("painted")) {
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The first paint follows the exposure.
        QCoreApplication::processEvents();
    }
    std::_Exit(0);
}
