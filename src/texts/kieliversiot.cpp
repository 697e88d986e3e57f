/*
 * Loads the program's translation into Qt and answers text lookups from it. The X table expands
 * into one function per text, and each calls lookup with the key "kieliversiot.<name>" and its
 * built-in default. lookup splits that key into the context and source name that
 * QCoreApplication::translate expects.
 */
#include "texts/kieliversiot.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kieliversiot {

bool loadTranslations(const QLocale &locale) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The application object owns the translator, and one that fails to load or install is deleted
    // again, so no empty translator stays installed.
    if (translator->load(locale, QStringLiteral("vantoli"), QStringLiteral("_"),
                         QStringLiteral(":/translations")) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

QString lookup(QStringView key, QStringView defaultText, const QString &language) {
    Q_UNUSED(language); // the installed translators follow the system language
    const qsizetype dot = key.lastIndexOf(u'.');
    const QByteArray context = key.left(dot).toUtf8();
    const QByteArray name = key.mid(dot + 1).toUtf8();
    const QString translated = QCoreApplication::translate(context.constData(), name.constData());
    // translate gives back the source text itself when no installed translation holds it, so a
    // result equal to the name counts as untranslated and the default is shown.
    if (translated.isEmpty() || translated == QLatin1String(name))
        return defaultText.toString();
    return translated;
}

#define X(name, text)                                                                                        \
    QString name(const QString &language) {                                                                  \
        return lookup(u"kieliversiot." #name, text, language);                                               \
    }
#include "texts/kieliversiot_table.h"
#undef X

} // namespace kieliversiot
