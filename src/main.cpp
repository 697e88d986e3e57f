/*
 * Creates the QApplication first, then App and the shown main window, and runs the event loop.
 */
#include <QApplication>

#include "app/App.h"
#include "mainwindow/form/ZuzivuvWin.h"

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    App::instance();
    ZuzivuvWin::instance();
    return QApplication::exec();
}
