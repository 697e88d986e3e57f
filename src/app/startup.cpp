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
#include "windows/windowkit.h"

#include <QApplication>

namespace startup {

void EarlyStartup() {
    // High-density displays and the dark appearance need nothing of their own in Qt 6.
    QCoreApplication::setApplicationName(QStringLiteral("Vantoli"));
    QCoreApplication::setApplicationVersion(version::ShortVersion());
    installApplicationStyle();
    // The menu bar, menus and message boxes speak in the window's "System" face, as on the
    // platform the window was designed for, and not in a face of their own beside it.
    QApplication::setFont(designFont(kSystemFontSize));
    ensureResources();
    kieliversiot::loadTranslations();
    FileTypes::_Initialize();
    App *app = App::instance();
    app->setMenuBar(MenuBar1::instance());
    app->AddMenuHandlers();
    // The session's end (SIGTERM, SIGINT, SIGHUP) is Quit: the main window closes, writes the
    // settings and ends the program with 0.
    platform::onSessionEnd(
        [] { MenuBar1::instance()->item(QStringLiteral("kMenuFilekMenuLopeta"))->trigger(); });
}

void LateStartup() {
    ZuzivuvWin::instance();
}

} // namespace startup
