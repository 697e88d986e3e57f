/*
 * Registers the program's linked resources with Qt at most once, through a function-local static.
 */
#include "app/resources.h"

#include <QtGlobal>

static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

void ensureResources() {
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
}
