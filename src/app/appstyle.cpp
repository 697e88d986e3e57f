#include "app/appstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtWidgets/qdrawutil.h>

#include <optional>

namespace {

// A standard picture of the base style, asked for the first time it is drawn or measured.
class DeferredStandardIcon final : public QIconEngine {
public:
    // Of the option, only the layout direction counts for these pictures; it is kept.
    DeferredStandardIcon(const QStyle *base, QStyle::StandardPixmap which, const QStyleOption *option)
        : base_(base), which_(which) {
        if (option) {
            option_.emplace();
            option_->direction = option->direction;
        }
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &icon() {
        if (!read_) {
            read_ = true;
            const QStyle *style = base_ ? base_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr);
        }
        return icon_;
    }

    QPointer<const QStyle> base_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    bool read_ = false;
    QIcon icon_;
};

// Fusion draws a group box's frame from a small picture in Qt's resources, read through the
// image reader, which first asks every image-format plug-in whether it reads PNG and so loads
// them all. The same picture is read here by the reader's own PNG support alone, and kept in
// Qt's pixmap cache; a null pixmap when it cannot be read.
QPixmap fusionGroupBoxFrame() {
    static const QString key = QStringLiteral("Vantoli_fusion_groupbox");
    QPixmap frame;
    if (QPixmapCache::find(key, &frame))
        return frame;
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                        "png");
    reader.setAutoDetectImageFormat(false);
    frame = QPixmap::fromImage(reader.read());
    if (!frame.isNull())
        QPixmapCache::insert(key, frame);
    return frame;
}

class ApplicationStyle final : public QProxyStyle {
public:
    explicit ApplicationStyle(QStyle *base)
        : QProxyStyle(base),
          fusion_(base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element == PE_FrameGroupBox && fusion_) {
            if (const QPixmap frame = fusionGroupBoxFrame(); !frame.isNull()) {
                // Below the title (or the check box), or 3 pixels down where there is neither.
                constexpr int kTitleGap = 3;
                int top = kTitleGap;
                const auto *box = qobject_cast<const QGroupBox *>(widget);
                if (!box || box->isCheckable() || !box->title().isEmpty())
                    top +=
                        qMax(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
                qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    const bool fusion_;
};

} // namespace

void installApplicationStyle() {
    if (dynamic_cast<const ApplicationStyle *>(QApplication::style()))
        return;
    if (QStyle *style = newApplicationStyle())
        QApplication::setStyle(style);
}

QStyle *newApplicationStyle() {
    QStyle *base = newApplicationBaseStyle();
    return base ? new ApplicationStyle(base) : nullptr;
}

QStyle *newApplicationBaseStyle() {
    const QStyle *style = QApplication::style();
    if (auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return QStyleFactory::create(style->name());
}
