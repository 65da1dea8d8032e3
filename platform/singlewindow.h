#pragma once

// The lifecycle the reference windows share: one window for the whole
// program, created (loaded) on its first show, brought up again rather than
// duplicated while it is open, destroyed when it is closed.

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

template<typename Window>
class SingleWindow
{
public:
    // The open window, or nullptr.
    Window *instance() const { return m_window.data(); }

    // Shows the window, made by create() when none is open; a minimised one
    // is restored.
    template<typename Create>
    Window *show(Create create)
    {
        if (!m_window)
            m_window = create();
        Window *window = m_window.data();
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

    // Destroys the window if it is open; nothing otherwise. The windows keep
    // their destructors to themselves; QWidget's is virtual.
    void unload() { delete static_cast<QWidget *>(m_window.data()); }

    // For the window's closeEvent: a closed window is gone even before its
    // deferred deletion, so a show from then on loads a fresh one.
    void closed(const Window *window, const QCloseEvent *event)
    {
        if (event->isAccepted() && m_window == window)
            m_window.clear();
    }

private:
    QPointer<Window> m_window;
};
