#include "app/startup.h"

#include "app/App.h"
#include "app/appstyle.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/resources.h"
#include "texts/kieliversiot.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QApplication>

namespace startup {

void EarlyStartup() {
    // High-density displays and the dark appearance need nothing of their own in Qt 6.
    QCoreApplication::setApplicationName(QStringLiteral("Vantoli"));
    QCoreApplication::setApplicationVersion(App::ShortVersion());
    installApplicationStyle();
    // The application font is left to the platform, so that menus, tool tips and message boxes
    // show the desktop's own font; the windows' controls set their designed faces themselves.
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
