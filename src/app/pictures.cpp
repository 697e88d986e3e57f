#include "app/pictures.h"

#include "app/resources.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

QPixmap loadPicture(const QString &path) {
    ensureResources();
    if (!QFileInfo(path).isFile())
        return {};
    QSvgRenderer renderer(path);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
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
