#pragma once
// Window centring: a window stands centred across the main screen with one third of the free
// height above it and two thirds below.

#include <QPoint>
#include <QSize>

class QWidget;

namespace mitat {

// Left and top of a window of `window` size on a screen of `screen` size: the free width halved
// and the free height divided by three, each truncated toward zero; not limited to the screen,
// so a window larger than the screen gets a negative left or top.
QPoint keskitysPaikka(QSize screen, QSize window);

// Moves w to that place on the primary screen. The window's size is its designed content size:
// the central widget's size for a main window, else the widget's own size.
void keskitaIkkuna(QWidget *w);

} // namespace mitat
