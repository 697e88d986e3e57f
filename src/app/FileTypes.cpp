/*
 * Builds the two file types once as heap objects that live for the whole process. A registry list
 * keeps them in build order, and lookups by name scan it linearly. The image type takes its
 * extension list from platform::ImageSource::extensions(), while the text type has none.
 */
#include "app/FileTypes.h"

#include "platform/ImageSource.h"

namespace {

FileType *pText = nullptr;
FileType *pKuvat = nullptr;

// A function-local static, so the list exists at first use whatever order other files are
// initialised in.
QList<const FileType *> &allTypes() {
    static QList<const FileType *> all;
    return all;
}

} // namespace

bool FileType::accepts(const QString &fileName) const {
    for (const QString &extension : Extensions)
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

namespace FileTypes {

void _Initialize() {
    // pText guards against a second call, which returns here before any duplicate is registered.
    if (pText)
        return;
    // Text gets no extensions, so its accepts() is false for every file name.
    pText = new FileType;
    pText->Name = QStringLiteral("text");
    pText->MacType = QStringLiteral("TEXT");
    pText->MacCreator = QStringLiteral("Vntl");
    pText->Imported = true;
    allTypes().append(pText);

    pKuvat = new FileType;
    pKuvat->Name = QStringLiteral("kuvat");
    pKuvat->Extensions = platform::ImageSource::extensions();
    pKuvat->Imported = true;
    allTypes().append(pKuvat);
}

const FileType *Text() {
    return pText;
}
const FileType *Kuvat() {
    return pKuvat;
}
const QList<const FileType *> &pAllFileTypes() {
    return allTypes();
}

const FileType *byName(const QString &name) {
    for (const FileType *type : allTypes())
        if (type->Name == name)
            return type;
    return nullptr;
}

bool isKuvat(const QString &fileName) {
    return pKuvat && pKuvat->accepts(fileName);
}

} // namespace FileTypes
