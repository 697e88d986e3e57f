// The main window's menus, menu items and toolbar action.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/MenuBar1.h"

// Toolbar clicks are ignored, and the caption in item is never read.
void ZuzivuvWin::Toolbar11_Action(Toolbar1 *, QAction *) {}

// Each accessor looks its item up by name in MenuBar1's instance on every call, so it returns
// whatever action is stored under that name at that moment, not a pointer cached by the window.
QAction *ZuzivuvWin::Sisalto() const {
    return MenuBar1::instance()->item(QStringLiteral("Sisalto"));
}
QAction *ZuzivuvWin::MenuSisaltoMenuNaytaHarmaaSavyt() const {
    return MenuBar1::instance()->item(QStringLiteral("MenuSisaltoMenuNaytaHarmaaSavyt"));
}
QAction *ZuzivuvWin::MenuSisaltoShowToolbar() const {
    return MenuBar1::instance()->item(QStringLiteral("MenuSisaltoShowToolbar"));
}
QAction *ZuzivuvWin::Edit() const {
    return MenuBar1::instance()->item(QStringLiteral("Edit"));
}
QAction *ZuzivuvWin::MenuMuokkausLahjoita() const {
    return MenuBar1::instance()->item(QStringLiteral("MenuMuokkausLahjoita"));
}
QAction *ZuzivuvWin::kMenuLahjoitaEUR() const {
    return MenuBar1::instance()->item(QStringLiteral("kMenuLahjoitaEUR"));
}
QAction *ZuzivuvWin::kMenuLahjoitaUSD() const {
    return MenuBar1::instance()->item(QStringLiteral("kMenuLahjoitaUSD"));
}
QAction *ZuzivuvWin::AppleOhjelmasta() const {
    return MenuBar1::instance()->item(QStringLiteral("AppleOhjelmasta"));
}
QAction *ZuzivuvWin::EditSelectAll() const {
    return MenuBar1::instance()->item(QStringLiteral("EditSelectAll"));
}
// UntitledMenu0 and UntitledMenu1 are looked up the same way as every other named item.
QAction *ZuzivuvWin::UntitledMenu0() const {
    return MenuBar1::instance()->item(QStringLiteral("UntitledMenu0"));
}
QAction *ZuzivuvWin::EditClear() const {
    return MenuBar1::instance()->item(QStringLiteral("EditClear"));
}
QAction *ZuzivuvWin::EditPaste() const {
    return MenuBar1::instance()->item(QStringLiteral("EditPaste"));
}
QAction *ZuzivuvWin::EditCopy() const {
    return MenuBar1::instance()->item(QStringLiteral("EditCopy"));
}
QAction *ZuzivuvWin::EditCut() const {
    return MenuBar1::instance()->item(QStringLiteral("EditCut"));
}
QAction *ZuzivuvWin::UntitledMenu1() const {
    return MenuBar1::instance()->item(QStringLiteral("UntitledMenu1"));
}
QAction *ZuzivuvWin::EditUndo() const {
    return MenuBar1::instance()->item(QStringLiteral("EditUndo"));
}
QAction *ZuzivuvWin::File() const {
    return MenuBar1::instance()->item(QStringLiteral("File"));
}
QAction *ZuzivuvWin::kMenuFilekMenuLopeta() const {
    return MenuBar1::instance()->item(QStringLiteral("kMenuFilekMenuLopeta"));
}
QAction *ZuzivuvWin::FileClose() const {
    return MenuBar1::instance()->item(QStringLiteral("FileClose"));
}

// The constructor passes the window itself as owner, but no handler is attached to any menu item.
void ZuzivuvWin::AddMenuHandlers(QObject *) {}
// Runs when a menu is about to show over the active window (see wireWindowEvents), yet it enables
// or disables nothing.
void ZuzivuvWin::Event_EnableMenuItems() {}
// Always returns false and does no work, so choosing File Close runs nothing here.
bool ZuzivuvWin::_FileClose_Action() {
    return false;
}
// Returns false without touching NaytaToolbar or the toolbar's visibility.
bool ZuzivuvWin::_MenuSisaltoShowToolbar_Action() {
    return false;
}
// Returns false and changes no display setting.
bool ZuzivuvWin::_MenuSisaltoMenuNaytaHarmaaSavyt_Action() {
    return false;
}
