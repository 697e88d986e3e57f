#include "app/App.h"

#include <QCoreApplication>

App *App::instance() {
    static App *theApp = nullptr;
    if (!theApp) {
        theApp = new App;
        if (QCoreApplication::instance())
            theApp->setParent(QCoreApplication::instance());
    }
    return theApp;
}
