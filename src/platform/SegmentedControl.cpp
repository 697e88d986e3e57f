/*
 * Holds a list of titled segments, each with a designed width, and paints them as one rounded bar.
 * sizeHint adds up the widths each segment needs, and segmentRect spreads those widths across the
 * control's actual width. Painting, hit testing and focus all work from segmentRect. A mouse press
 * only marks a segment, and the release over that same segment chooses it. choose moves both the
 * selection and the keyboard focus and emits Action, while setSelectedSegment changes them without
 * emitting anything.
 */
#include "platform/SegmentedControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

SegmentedControl::SegmentedControl(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

int SegmentedControl::addSegment(const QString &title, int width) {
    segments_.push_back({title, width});
    updateGeometry();
    update();
    return int(segments_.size()) - 1;
}

QString SegmentedControl::segmentTitle(int index) const {
    return index >= 0 && index < segmentCount() ? segments_[index].title : QString();
}

int SegmentedControl::segmentWidth(int index) const {
    return index >= 0 && index < segmentCount() ? segments_[index].width : 0;
}

// A segment's designed width, widened where its title needs more.
int SegmentedControl::neededWidth(const Segment &segment, const QFontMetrics &metrics) {
    // The 12 pixels pad the title: a designed width of 40 with a title 50 pixels wide gives 62.
    return qMax(segment.width, metrics.horizontalAdvance(segment.title) + 12);
}

QSize SegmentedControl::sizeHint() const {
    int width = 0;
    const QFontMetrics metrics(font());
    for (const Segment &s : segments_)
        width += neededWidth(s, metrics);
    // The width never drops below 1 because segmentRect divides by it. With no segments the hint
    // is 1 pixel wide.
    return {qMax(width, 1), metrics.height() + 8};
}

void SegmentedControl::sizeToFit() {
    resize(sizeHint());
}

void SegmentedControl::setSelectedSegment(int index) {
    if (index < 0 || index >= segmentCount() || index == selected_)
        return;
    selected_ = index;
    focused_ = index;
    update();
}

QRect SegmentedControl::segmentRect(int index) const {
    // Segments keep their proportions when the control is wider or narrower than they need.
    const QSize need = sizeHint();
    const QFontMetrics metrics(font());
    int left = 0;
    for (int i = 0; i < segmentCount(); ++i) {
        const int w = neededWidth(segments_[i], metrics);
        // Each edge is scaled from the running sum, so neighbouring segments share an edge and
        // rounding errors do not pile up. Two needs of 50 in a control 150 wide give 0..75 and
        // 75..150.
        const int x0 = left * width() / need.width();
        const int x1 = (left + w) * width() / need.width();
        if (i == index)
            return {x0, 0, x1 - x0, height()};
        left += w;
    }
    // An index out of range gets an empty rectangle, which contains no point.
    return {};
}

int SegmentedControl::segmentAt(const QPoint &pos) const {
    for (int i = 0; i < segmentCount(); ++i)
        if (segmentRect(i).contains(pos))
            return i;
    return -1;
}

void SegmentedControl::choose(int index) {
    if (index < 0 || index >= segmentCount())
        return;
    selected_ = index;
    focused_ = index;
    update();
    emit Action(index);
}

void SegmentedControl::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased outline on pixel centres.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(outer, 5, 5);
    p.fillPath(shape, palette().button());
    p.save();
    // Clipping keeps the square segment fills inside the rounded corners.
    p.setClipPath(shape);
    for (int i = 0; i < segmentCount(); ++i) {
        const QRect r = segmentRect(i);
        const bool on = i == selected_ || i == pressed_;
        if (on)
            p.fillRect(r, i == selected_ ? palette().highlight() : palette().mid());
        p.setPen(i == selected_ ? palette().highlightedText().color() : palette().buttonText().color());
        p.drawText(r, Qt::AlignCenter, segments_[i].title);
        if (i > 0) {
            p.setPen(palette().dark().color());
            p.drawLine(QPointF(r.left() + 0.5, outer.top()), QPointF(r.left() + 0.5, outer.bottom()));
        }
    }
    p.restore();
    p.setPen(palette().dark().color());
    p.drawPath(shape);
    if (hasFocus() && focused_ >= 0 && focused_ < segmentCount()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = segmentRect(focused_).adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press outside every segment stores -1, so the release that follows chooses nothing.
    pressed_ = segmentAt(event->position().toPoint());
    update();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int pressed = pressed_;
    pressed_ = -1;
    update();
    // Dragging off the pressed segment before releasing cancels the choice.
    if (pressed >= 0 && segmentAt(event->position().toPoint()) == pressed)
        choose(pressed);
}

void SegmentedControl::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Left:
        if (focused_ > 0)
            choose(focused_ - 1);
        break;
    case Qt::Key_Right:
        if (focused_ + 1 < segmentCount())
            choose(focused_ + 1);
        break;
    case Qt::Key_Space:
        // Space emits Action even for the segment already selected.
        choose(focused_);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
