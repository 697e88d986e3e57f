#include "app/startup.h"

#include "app/App.h"
#include "app/appstyle.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/resources.h"
#include "texts/kieliversiot.h"
#include "texts/version.h"
#include "mainwindow/form/ZuzivuvWin.h"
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
}

void LateStartup() {
    ZuzivuvWin::instance();
}

} // namespace startup
