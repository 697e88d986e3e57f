#include "platform/ToolbarVisibility.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

namespace platform {

void showHideToolbar(QMainWindow *window, QToolBar *toolbar, bool show) {
    if (!window || !toolbar || !window->isAncestorOf(toolbar))
        return;
    const QPoint topLeft = window->pos();
    toolbar->setVisible(show);
    // The window's layout fixes the window's size to what its parts need; settle it now rather
    // than at the next event round, so that the size is right for whoever measures it next.
    if (QLayout *layout = window->layout())
        layout->activate();
    if (window->pos() != topLeft)
        window->move(topLeft);
}

} // namespace platform
