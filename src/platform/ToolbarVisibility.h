#pragma once
// Showing and hiding a main window's toolbar. The content area keeps its size: the window grows
// or shrinks around it, and its top-left corner stays where it is.

class QMainWindow;
class QToolBar;

namespace platform {

// Shows (`show` true) or hides the toolbar of `window`. The window takes its new size at once,
// also while it is not shown yet. Nothing happens when either is null or the toolbar belongs to
// another window.
void showHideToolbar(QMainWindow *window, QToolBar *toolbar, bool show);

} // namespace platform
