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
    const QPoint place = keskitysPaikka(screen->geometry().size(), content->size());
    // setGeometry places the window without its frame (a move() would place the frame there): the
    // title bar goes above that place and the menu bar sits above the content inside it.
    w->setGeometry(QRect(place - content->mapTo(w, QPoint(0, 0)), w->size()));
}

} // namespace mitat
