#include "app/pictures.h"

#include "app/resources.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>

// The pictures are read through Qt's SVG image plug-in, which is loaded with the first picture:
// the program links no SVG code that its start-up would have to load. The reader is told the
// format, so that it loads that plug-in and asks no other whether it reads the file.
QPixmap loadPicture(const QString &path) {
    ensureResources();
    const auto cannotRead = [&path](const QString &why) {
        qWarning("Vantoli: could not read the picture %s: %s", qUtf8Printable(path), qUtf8Printable(why));
        return QPixmap();
    };
    if (!QFileInfo(path).isFile())
        return cannotRead(QStringLiteral("no such file"));
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        // The reader names a missing plug-in or an unreadable file; a file that the plug-in reads
        // no size from is not one of its pictures.
        return cannotRead(reader.error() == QImageReader::UnknownError
                              ? QStringLiteral("not an SVG picture with a size")
                              : reader.errorString());
    }
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    reader.setScaledSize(size * ratio);
    QImage image = reader.read();
    if (image.isNull())
        return cannotRead(reader.errorString());
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

QPixmap NamedPicture::get() {
    if (cached_.isNull())
        cached_ = loadPicture(path_);
    return cached_;
}

QPixmap quorvelikoni2_64() {
    static NamedPicture picture(QStringLiteral(":/pictures/quorvelikoni2_64.svg"));
    return picture.get();
}

QPixmap pikselikerroin() {
    static NamedPicture picture(QStringLiteral(":/pictures/pikselikerroin.svg"));
    return picture.get();
}

QPixmap rasteripiste() {
    static NamedPicture picture(QStringLiteral(":/pictures/rasteripiste.svg"));
    return picture.get();
}

QPixmap Rasteripistekuva() {
    static NamedPicture picture(QStringLiteral(":/pictures/Rasteripistekuva.svg"));
    return picture.get();
}

namespace {

// Hands every request to a plain pixmap icon, made from the picture at the first request.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(QPixmap (*picture)()) : picture_(picture) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // Made at the first request; a picture that could not be read leaves the icon empty.
    const QIcon &icon() {
        if (!asked_) {
            asked_ = true;
            if (const QPixmap pixmap = picture_(); !pixmap.isNull())
                icon_ = QIcon(pixmap);
        }
        return icon_;
    }

    QPixmap (*picture_)();
    bool asked_ = false;
    QIcon icon_;
};

} // namespace

QIcon deferredIcon(QPixmap (*picture)()) {
    return QIcon(new DeferredIconEngine(picture));
}
