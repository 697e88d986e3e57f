#pragma once
// The program's file types: "text" and "kuvat", the image files that the main window accepts by
// dropping. Both are built once at start-up by _Initialize().

#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString Name;
    QStringList Extensions; // each with its leading point, as ".jpg"
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;

    // True when the file name ends in one of the extensions, in any letter case.
    bool accepts(const QString &fileName) const;
};

namespace FileTypes {

// Builds and registers both types, "text" first; a second call changes nothing.
void _Initialize();

// The built types; nullptr until _Initialize() has run.
const FileType *Text();
const FileType *Kuvat();
// Every type in the order built.
const QList<const FileType *> &pAllFileTypes();
// The registered type of that name, or nullptr.
const FileType *byName(const QString &name);

// True when the file name has an extension of "kuvat" (false before start-up built it).
bool isKuvat(const QString &fileName);

} // namespace FileTypes
