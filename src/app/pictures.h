#pragma once
// The four named pictures of the application's resources, each loaded on first use and kept;
// a load that fails gives a null pixmap, says so on stderr, and is tried again at the next call.

#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap quorvelikoni2_64(); // the program icon, 64 x 64
QPixmap pikselikerroin();   // icon of the "Ratio" toolbar button
QPixmap rasteripiste();     // icon of the "Halftone dot" toolbar button
QPixmap Rasteripistekuva(); // the halftone-dot illustration

// Renders the SVG picture at `path` at its own size, sharp on high-density screens; a null
// pixmap, and a warning naming the file, when it cannot be read.
QPixmap loadPicture(const QString &path);

// One named picture: loaded from `path` at the first call of get(), then kept; a failed load
// leaves it empty, so the next call tries again.
class NamedPicture {
public:
    explicit NamedPicture(QString path) : path_(std::move(path)) {}
    QPixmap get();

private:
    QString path_;
    QPixmap cached_;
};

// An icon of one of the named pictures above that renders the picture only when something first
// draws the icon or asks for its pixmap: a toolbar that is never shown renders nothing. The icon
// is never null, so a button shows the room for its picture from the start; a picture that could
// not be read then is not asked for again, and the button stays without it.
QIcon deferredIcon(QPixmap (*picture)());
