#pragma once
// The localised texts of the user interface. Each is looked up at every call under the key
// "kieliversiot.<name>" in the user's system language, falling back to its built-in default.

#include <QLocale>
#include <QString>
#include <QStringView>

namespace kieliversiot {

// Installs the translation of the program's texts for `locale` from the resources
// (":/translations/vantoli_<locale>.qm"), if there is one; true when one was installed.
// Called once at start-up, right after the application object of Qt exists and the program's
// resources are registered.
bool loadTranslations(const QLocale &locale = QLocale::system());

// Looks a text up under `key` ("context.name"); gives `defaultText` when no translation has it.
// A translation file holds each text under the context before the last point and the source
// text after it: "kieliversiot.kMenuClose" is context "kieliversiot", source "kMenuClose".
QString lookup(QStringView key, QStringView defaultText, const QString &language = QString());

#define X(name, text) QString name(const QString &language = QString());
#include "texts/kieliversiot_table.h"
#undef X

} // namespace kieliversiot
