#include "windows/windowkit.h"

#include "texts/kieliversiot.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRect>
#include <QStyle>

#include <algorithm>
#include <limits>

DesignSurface::DesignSurface(QSize designed, QWidget *parent) : QWidget(parent), designed_(designed) {}

BackdropCanvas::BackdropCanvas(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::setBackdrop(const QPixmap &picture) {
    backdrop_ = picture;
    update();
}

QRect BackdropCanvas::backdropRect() const {
    if (backdrop_.isNull())
        return {};
    const QSize natural = (QSizeF(backdrop_.size()) / backdrop_.devicePixelRatio()).toSize();
    QSize shown = natural;
    if (natural.width() > width() || natural.height() > height())
        shown = natural.scaled(size(), Qt::KeepAspectRatio);
    return QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignTop, shown, rect());
}

void BackdropCanvas::paintEvent(QPaintEvent *) {
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(backdropRect(), backdrop_);
}

QFont designFont(int pixelSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

QString closeItemText(const QString &title) {
    QString shown = title;
    shown.replace(QLatin1Char('&'), QLatin1String("&&")); // an ampersand in a title is no mnemonic
    return kieliversiot::kMenuClose() + QLatin1Char(' ') + shown;
}

QPoint keptPosition(const QWidget *window) {
    return window->frameGeometry().topLeft();
}

void restoreKeptPosition(QWidget *window, qint64 top, qint64 left) {
    if (top <= 0)
        return;
    constexpr qint64 lowest = std::numeric_limits<int>::min() / 2;
    constexpr qint64 highest = std::numeric_limits<int>::max() / 2;
    const QPoint place(int(std::clamp(left, lowest, highest)), int(std::clamp(top, lowest, highest)));
    window->move(place);
}
