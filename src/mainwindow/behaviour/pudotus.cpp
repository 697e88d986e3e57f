// An image file dropped on the main window.

#include "mainwindow/form/ZuzivuvWin.h"

void ZuzivuvWin::Event_DropObject(const QStringList &, int) {}
