#pragma once

// Waiting for what a window does by its events, with no deadline: on a slow
// machine the wait is only longer, never a failure. Against a window that
// never gets there, each test has CTest's time limit (tests/CMakeLists.txt).
// Needs no QtTest, so that the probe program can use it too.

#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

namespace eventwaits {

// Ends the loop once an event of the type reaches the object: the loop
// returns after that event has been handled.
class EndOnEvent : public QObject
{
public:
    EndOnEvent(QEventLoop &loop, QEvent::Type type) : m_loop(loop), m_type(type) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
    QEvent::Type m_type;
};

} // namespace eventwaits

// Runs the event loop until `watched` has been sent an event of `type` and
// has handled it.
inline void waitForEvent(QObject &watched, QEvent::Type type)
{
    QEventLoop loop;
    eventwaits::EndOnEvent end(loop, type);
    watched.installEventFilter(&end);
    loop.exec();
    watched.removeEventFilter(&end);
}

// Runs the event loop until `sender` emits `signal`.
template<typename Sender, typename Signal>
void waitForSignal(const Sender *sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns once the widget's window is exposed; false at once when the window
// has not been shown, where no exposure can come.
inline bool waitUntilExposed(QWidget *widget)
{
    QWindow *window = widget->window()->windowHandle();
    if (!window || !widget->window()->isVisible())
        return false;
    while (!window->isExposed())
        waitForEvent(*window, QEvent::Expose);
    return true;
}

// Returns once the widget's window is the active one; false at once when the
// window has not been shown.
inline bool waitUntilActive(QWidget *widget)
{
    QWidget *window = widget->window();
    if (!window->isVisible())
        return false;
    while (!window->isActiveWindow())
        waitForEvent(*window, QEvent::WindowActivate);
    return true;
}
