#include "windows/referencewindow.h"

#include "platform/controls.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QIcon referenceWindowIcon()
{
    QIcon icon;
    icon.addPixmap(pngPixmap(QStringLiteral(":/icons/reference.png")));
    icon.addPixmap(pngPixmap(QStringLiteral(":/icons/reference_48.png")));
    return icon;
}

void placeOnPrimaryScreen(QWidget *window, const QRect &client)
{
    QPoint origin;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    window->setFixedSize(client.size());
    // setGeometry places the client area, not the frame.
    window->setGeometry(client.translated(origin));
}
