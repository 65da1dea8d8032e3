#pragma once

// The font the forms are drawn in, chosen for the screen each window is on.

class QFont;
class QScreen;
class QWidget;

// A look-alike of the classic 8.25 pt sans serif where the system has one
// and the screen is unscaled, else a scalable sans serif of that size. Bold
// text always takes the scalable face.
QFont formFont(const QScreen *screen, bool bold = false);

// Gives the widget the form font, regular or bold, for the screen its window
// is on. Its window, once given its own with setWindowFormFont(), switches it
// with its own when it changes screen.
void setFormFont(QWidget *widget, bool bold = false);

// Gives the window the regular form font, which the widgets on it inherit,
// and keeps it and every form font on it right for the screen the window is
// on: when the window opens on or moves to a screen of another pixel ratio,
// or its screen's ratio changes, the fonts are chosen again. Its menus go
// with it.
void setWindowFormFont(QWidget *window);
