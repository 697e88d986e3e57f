#include "app/MenuBar1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MenuBar1 *MenuBar1::instance() {
    static MenuBar1 *shared = new MenuBar1;
    return shared;
}

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() {}
void MenuBar1::Untitled1() {}
void MenuBar1::Untitled2() {}

QAction *MenuBar1::item(const QString &name) const { return items_.value(name); }

QMenu *MenuBar1::menu(const QString &name) const { return menus_.value(name); }

QMenuBar *MenuBar1::buildMenuBar(QWidget *window) { return new QMenuBar(window); }

void MenuBar1::addMenuHandler(QObject *owner, const QString &itemName, Handler handler) {
    handlers_.push_back({owner, itemName, std::move(handler)});
}

bool MenuBar1::dispatch(const QString &itemName) {
    for (const auto &r : handlers_)
        if (r.owner && r.itemName == itemName && r.handler())
            return true;
    return false;
}
