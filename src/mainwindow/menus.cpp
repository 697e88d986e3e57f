// The main window's menus, menu items and toolbar action.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "texts/kieliversiot.h"
#include "platform/ToolbarVisibility.h"
#include "windows/Rasteriikkuna.h"
#include "windows/ResWindow.h"
#include "windows/openwindows.h"

#include <QAction>

// A button of the toolbar: brings every open window of its kind to the front, or opens one when
// none is open. The buttons are told apart by their captions, looked up afresh; the spacing
// items and anything else do nothing.
void ZuzivuvWin::Toolbar11_Action(Toolbar1 *, QAction *item) {
    if (!item)
        return;
    const QString caption = item->text();
    if (caption == kieliversiot::kPainikePikselikerroin())
        showWindowsOf<ResWindow>();
    else if (caption == kieliversiot::kPainikeRasteripiste())
        showWindowsOf<Rasteriikkuna>();
}

// The window answers Close and the two View items while it is the active window.
void ZuzivuvWin::AddMenuHandlers(QObject *owner) {
    MenuBar1 *bar = MenuBar1::instance();
    bar->addMenuHandler(owner, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    bar->addMenuHandler(owner, QStringLiteral("MenuSisaltoShowToolbar"),
                        [this] { return _MenuSisaltoShowToolbar_Action(); });
    bar->addMenuHandler(owner, QStringLiteral("MenuSisaltoMenuNaytaHarmaaSavyt"),
                        [this] { return _MenuSisaltoMenuNaytaHarmaaSavyt_Action(); });
}

// Before a menu shows: the two View items say what choosing them will do.
void ZuzivuvWin::Event_EnableMenuItems() {
    if (QAction *toolbarItem = MenuSisaltoShowToolbar())
        toolbarItem->setText(NaytaToolbar ? kieliversiot::kMenuSisaltoKatkeToolbar()
                                          : kieliversiot::kMenuSisaltoNaytaToolbar());
    if (QAction *greyLevelsItem = MenuSisaltoMenuNaytaHarmaaSavyt())
        greyLevelsItem->setText(App::instance()->isoIkkunaKoko ? kieliversiot::kMenuKatkaHarmaaSavyt()
                                                               : kieliversiot::kMenuNaytaHarmaaSavyt());
}

// Closing the window writes the preferences and ends the program (Event_Close).
bool ZuzivuvWin::_FileClose_Action() {
    close();
    return false;
}

bool ZuzivuvWin::_MenuSisaltoShowToolbar_Action() {
    platform::showHideToolbar(this, Toolbar11(), !NaytaToolbar);
    NaytaToolbar = !NaytaToolbar;
    return true;
}

// Switches between the small form and the large one, which shows the grey-levels group.
bool ZuzivuvWin::_MenuSisaltoMenuNaytaHarmaaSavyt_Action() {
    if (App::instance()->isoIkkunaKoko) {
        MuutaPieneksi();
        App::instance()->isoIkkunaKoko = false;
    } else {
        MuutaSuureksi();
        App::instance()->isoIkkunaKoko = true;
    }
    return true;
}
