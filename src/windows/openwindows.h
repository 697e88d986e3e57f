#pragma once
// Finding the open windows of one class among the application's top-level windows, and bringing
// them to the front or opening one. A window counts as open from the moment it is shown until it is
// closed (a closed window is hidden at once and deleted a little later).

#include <QApplication>
#include <QList>
#include <QWidget>

// Every open window of class W, in the application's order.
template <class W> QList<W *> openWindowsOf() {
    QList<W *> found;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops)
        if (auto *window = qobject_cast<W *>(top); window && window->isVisible())
            found.append(window);
    return found;
}

// Restores a minimised window, shows it, raises it above the others and activates it.
void bringToFront(QWidget *window);

// Brings every open window of class W to the front; when none is open, creates one, which shows
// itself. Gives the windows brought forward, or the new one.
template <class W> QList<W *> showWindowsOf() {
    QList<W *> windows = openWindowsOf<W>();
    if (windows.isEmpty())
        windows.append(new W);
    for (W *window : windows)
        bringToFront(window);
    return windows;
}
