#include "app/startup.h"

#include "app/App.h"
#include "app/appstyle.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/resources.h"
#include "texts/kieliversiot.h"
#include "texts/version.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/SessionEnd.h"

#include <QApplication>

namespace startup {

void EarlyStartup() {
    // High-density displays and the dark appearance need nothing of their own in Qt 6.
    QCoreApplication::setApplicationName(QStringLiteral("Vantoli"));
    QCoreApplication::setApplicationVersion(version::ShortVersion());
    installApplicationStyle();
    // The application font is left to the platform, so that menus, tool tips and message boxes
    // show the desktop's own font; the windows' controls set their designed faces themselves.
    ensureResources();
    kieliversiot::loadTranslations();
    FileTypes::_Initialize();
    App *app = App::instance();
    app->setMenuBar(MenuBar1::instance());
    app->AddMenuHandlers();
    // The session's end (SIGTERM, SIGINT, SIGHUP) is Quit: the main window closes, writes the
    // settings and ends the program with 0. Such signals within a second of the first are the same
    // request; one that comes a second or more later ends a program stuck on its way.
    platform::onSessionEnd(
        [] { MenuBar1::instance()->item(QStringLiteral("kMenuFilekMenuLopeta"))->trigger(); });
}

void LateStartup() {
    ZuzivuvWin::instance();
}

} // namespace startup
