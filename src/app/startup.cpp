#include "app/startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/resources.h"
#include "texts/kieliversiot.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QCoreApplication>

namespace startup {

void EarlyStartup() {
    // High-density displays and the dark appearance need nothing of their own in Qt 6.
    QCoreApplication::setApplicationName(QStringLiteral("Vantoli"));
    QCoreApplication::setApplicationVersion(App::ShortVersion());
    ensureResources();
    kieliversiot::loadTranslations();
    FileTypes::_Initialize();
    App *app = App::instance();
    app->setMenuBar(MenuBar1::instance());
    app->AddMenuHandlers();
}

void LateStartup() {
    ZuzivuvWin::instance();
}

} // namespace startup
