/*
 * Each accessor finds its item by name in the shared menu bar.
 */
#include "windows/MenuItemAccessors.h"

#include "app/MenuBar1.h"

QAction *MenuItemAccessors::item(const char *name) {
    return MenuBar1::instance()->item(QString::fromLatin1(name));
}
