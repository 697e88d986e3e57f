#include "mainwindow/form/ZuzivuvWin.h"

#include <QApplication>
#include <QWidget>

ZuzivuvWin *ZuzivuvWin::instance() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *win = qobject_cast<ZuzivuvWin *>(w))
            return win;
    auto *win = new ZuzivuvWin;
    win->show();
    return win;
}

ZuzivuvWin::ZuzivuvWin() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vantoli"));
    auto *central = new QWidget(this);
    central->setFixedSize(596, 432);
    setCentralWidget(central);
}
