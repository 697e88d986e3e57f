#include "app/mitat.h"

#include "calc/numtext.h"

#include <QGuiApplication>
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
    QSize size = w->size();
    if (const auto *main = qobject_cast<const QMainWindow *>(w); main && main->centralWidget())
        size = main->centralWidget()->size();
    w->move(keskitysPaikka(screen->geometry().size(), size));
}

} // namespace mitat
