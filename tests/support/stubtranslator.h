#pragma once
// A translator for tests: texts filed by key ("context.source") in a table that the test
// changes while it runs.

#include <QHash>
#include <QString>
#include <QTranslator>

class StubTranslator : public QTranslator {
public:
    QHash<QString, QString> texts;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override {
        return texts.value(QString::fromUtf8(context) + u'.' + QString::fromUtf8(sourceText));
    }
};
