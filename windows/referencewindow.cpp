#include "windows/referencewindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QIcon referenceWindowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/reference.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/reference_48.png"), QSize(48, 48));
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
