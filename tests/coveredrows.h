#pragma once

// Whether anything on a window lies over a widget, seen in what the window
// shows. Shared by the widget tests and the probe program.

#include <QImage>
#include <QWidget>

#include <cstring>

// Device-pixel rows of a picture that its window shows otherwise than the
// picture draws itself: rows where a neighbour covers some of it.
inline int coveredRows(QWidget *picture)
{
    const QImage own = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        picture->parentWidget()->grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != own.size())
        return own.height();
    int rows = 0;
    for (int y = 0; y < own.height(); ++y) {
        if (std::memcmp(own.constScanLine(y), shown.constScanLine(y), size_t(own.bytesPerLine())) != 0)
            ++rows;
    }
    return rows;
}
