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

// Places w on the primary screen so that its content area stands at that place, counted from the
// screen's top-left on the desktop (which need not be the origin): the central widget of a main
// window (below the title bar and the menu bar), else the window's own area (below the title bar).
// The size centred is the content area's size. The window keeps its size.
void keskitaIkkuna(QWidget *w);

} // namespace mitat
