/*
 * Gives both explanation windows their shared behaviour. A pair of pointers to App members tells
 * which App fields keep this kind's place. Event_Open reads those fields through App::instance(),
 * and every move writes the new frame position back. Each activation renames the shared Close item
 * after this window's title.
 */
#include "windows/SelitysIkkuna.h"

#include "app/MenuBar1.h"
#include "windows/windowkit.h"

#include <QAction>
#include <QEvent>

SelitysIkkuna::SelitysIkkuna(qint64 App::*keptTop, qint64 App::*keptLeft, QWidget *parent)
    : QMainWindow(parent), keptTop_(keptTop), keptLeft_(keptLeft) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void SelitysIkkuna::AddMenuHandlers() {
    MenuBar1::instance()->addMenuHandler(this, QStringLiteral("FileClose"),
                                         [this] { return _FileClose_Action(); });
}

bool SelitysIkkuna::_FileClose_Action() {
    close();
    return false;
}

void SelitysIkkuna::Event_Open() {
    const App *app = App::instance();
    restoreKeptPosition(this, app->*keptTop_, app->*keptLeft_);
}

void SelitysIkkuna::Event_Moved() {
    const QPoint place = keptPosition(this);
    App *app = App::instance();
    app->*keptTop_ = place.y();
    app->*keptLeft_ = place.x();
}

void SelitysIkkuna::Event_Activate() {
    // FileClose() gives nullptr when the menu bar has no such item, and then nothing is renamed.
    if (QAction *close = FileClose())
        close->setText(closeItemText(windowTitle()));
}

bool SelitysIkkuna::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void SelitysIkkuna::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    // The place is read after the base has handled the move, so the frame position stored is the
    // new one.
    Event_Moved();
}
