#pragma once

// What the three reference windows (ordnance descriptions, About box,
// readme) share besides their lifecycle (platform/singlewindow.h).

#include <QIcon>

class QRect;
class QWidget;

// Their one window icon, drawn at 32 and at 48 pixels, so that neither size
// is a scaled copy of the other.
QIcon referenceWindowIcon();

// Gives the window its fixed client area, placed as its design says: the
// rectangle's top-left corner measured from the top-left corner of the
// primary screen, which need not be the desktop's origin. Where that would
// put any of the window, frame included, outside the screen's available
// area, the window is moved inside as far as its size allows.
void placeOnPrimaryScreen(QWidget *window, const QRect &client);
