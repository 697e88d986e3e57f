/*
 * A small canvas that paints nothing by itself. It passes its painter and its mouse presses out as
 * signals, and the window decides what to draw, usually through Suuntaa. VaihdaSuuntaa and Suuntaa
 * keep exactly one flag set, although both public flags can also be set directly.
 */
#include "app/SuuntaKangas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

SuuntaKangas::SuuntaKangas(QWidget *parent) : QWidget(parent) {}

int SuuntaKangas::MikaSuunta() const {
    // Right is tested first, so when both flags are true the answer is 1.
    if (SuuntaOikealle)
        return 1;
    if (SuuntaAlas)
        return 2;
    return 0;
}

void SuuntaKangas::VaihdaSuuntaa() {
    // The result depends only on SuuntaAlas, so it always leaves exactly one flag set. For
    // example, with both flags false the arrow becomes down.
    const bool down = !SuuntaAlas;
    SuuntaOikealle = !down;
    SuuntaAlas = down;
}

void SuuntaKangas::Suuntaa(QPainter &g, int suunta) {
    if (suunta == 1) {
        PiirraNuoliOikealle(g);
        SuuntaAlas = false;
        SuuntaOikealle = true;
    } else if (suunta == 2) {
        PiirraNuoliAlas(g);
        SuuntaAlas = true;
        SuuntaOikealle = false;
    }
}

// The triangle spans the whole control; black in light and dark appearance alike, filled and
// not stroked. Half sizes are not rounded.
static void fillTriangle(QPainter &g, QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    const QColor black(0, 0, 0);
    g.setPen(black); // the drawing colour stays black afterwards
    g.setBrush(black);
    g.fillPath(path, black);
}

void SuuntaKangas::PiirraNuoliOikealle(QPainter &g) const {
    const double w = width();
    const double h = height();
    // For a 20 x 10 control, the points are (0,0), (0,10) and (20,5).
    fillTriangle(g, {0, 0}, {0, h}, {w, h / 2});
}

void SuuntaKangas::PiirraNuoliAlas(QPainter &g) const {
    const double w = width();
    const double h = height();
    fillTriangle(g, {0, 0}, {w, 0}, {w / 2, h});
}

void SuuntaKangas::paintEvent(QPaintEvent *) {
    QPainter g(this);
    // The painter lives only during this call, so Paint handlers must draw at once through a
    // direct connection and must not keep the reference.
    emit Paint(g);
}

void SuuntaKangas::mousePressEvent(QMouseEvent *event) {
    // The position is rounded to whole pixels.
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void SuuntaKangas::mouseReleaseEvent(QMouseEvent *event) {
    emit MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}
