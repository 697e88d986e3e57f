#include "app/mitat.h"

#include "calc/numtext.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

namespace mitat {

QPoint keskitysPaikka(QSize screen, QSize window) {
    const int freeWidth = screen.width() - window.width();
    const int freeHeight = screen.height() - window.height();
    return {static_cast<int>(calc::trunc(freeWidth / 2.0)), static_cast<int>(calc::trunc(freeHeight / 3.0))};
}

void keskitaIkkuna(QWidget *w) {
    if (!w)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Settled first, so that the content stands where the window will show it.
    if (QLayout *layout = w->layout())
        layout->activate();
    const QWidget *content = w;
    if (const auto *main = qobject_cast<const QMainWindow *>(w); main && main->centralWidget())
        content = main->centralWidget();
    // The place is taken on the primary screen wherever it stands on the desktop (on X11 a screen
    // to its left puts it away from the origin).
    const QRect area = screen->geometry();
    const QPoint place = area.topLeft() + keskitysPaikka(area.size(), content->size());
    // setGeometry places the window without its frame (a move() would place the frame there): the
    // title bar goes above that place and the menu bar sits above the content inside it.
    w->setGeometry(QRect(place - content->mapTo(w, QPoint(0, 0)), w->size()));
}

} // namespace mitat
