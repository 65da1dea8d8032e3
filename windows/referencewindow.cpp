#include "windows/referencewindow.h"

#include "platform/controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The client area moved the least distance that brings the frame around it
// within `area`; a frame larger than the area keeps its top left corner in.
QRect keptInside(const QRect &client, const QMargins &frame, const QRect &area)
{
    const QRect outer = client.marginsAdded(frame);
    const auto shift = [](int low, int high, int areaLow, int areaHigh) {
        int by = 0;
        if (high > areaHigh)
            by = areaHigh - high;
        if (low + by < areaLow)
            by = areaLow - low;
        return by;
    };
    return client.translated(shift(outer.left(), outer.right(), area.left(), area.right()),
                             shift(outer.top(), outer.bottom(), area.top(), area.bottom()));
}

// The window system tells a window's frame only once the window is on the
// screen: the window is placed again, once, when it is first exposed, with
// its frame counted. A user's later moves are left alone.
class FrameKeeper : public QObject
{
public:
    FrameKeeper(QWidget *window, QScreen *screen)
        : QObject(window)
        , m_window(window)
        , m_screen(screen)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists from the show event on; it is the one
        // that learns of its exposure.
        if (watched == m_window && event->type() == QEvent::Show) {
            if (QWindow *native = m_window->windowHandle())
                native->installEventFilter(this);
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose
                   && m_window->windowHandle()->isExposed()) {
            placeWithFrame();
            m_window->removeEventFilter(this);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void placeWithFrame()
    {
        if (!m_screen)
            return;
        const QRect client = m_window->geometry();
        const QMargins frame = m_window->windowHandle()->frameMargins();
        const QRect placed = keptInside(client, frame, m_screen->availableGeometry());
        if (placed != client)
            m_window->setGeometry(placed);
    }

    QWidget *m_window;
    QPointer<QScreen> m_screen;
};

} // namespace

QIcon referenceWindowIcon()
{
    QIcon icon;
    icon.addPixmap(pngPixmap(QStringLiteral(":/icons/reference.png")));
    icon.addPixmap(pngPixmap(QStringLiteral(":/icons/reference_48.png")));
    return icon;
}

void placeOnPrimaryScreen(QWidget *window, const QRect &client)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QRect placed = client;
    if (screen) {
        placed.translate(screen->geometry().topLeft());
        // The frame is not known yet; the client area at least is kept in.
        placed = keptInside(placed, QMargins(), screen->availableGeometry());
        new FrameKeeper(window, screen);
    }
    window->setFixedSize(client.size());
    // setGeometry places the client area, not the frame.
    window->setGeometry(placed);
}
