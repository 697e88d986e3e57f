#include "app/SuuntaKangas.h"

#include <QMouseEvent>
#include <QPainter>

SuuntaKangas::SuuntaKangas(QWidget *parent) : QWidget(parent) {}

int SuuntaKangas::MikaSuunta() const {
    if (SuuntaOikealle)
        return 1;
    if (SuuntaAlas)
        return 2;
    return 0;
}

void SuuntaKangas::VaihdaSuuntaa() {
    const bool down = MikaSuunta() != 2;
    SuuntaOikealle = !down;
    SuuntaAlas = down;
}

void SuuntaKangas::Suuntaa(QPainter &g, int suunta) {
    Q_UNUSED(g);
    if (suunta == 1) {
        SuuntaOikealle = true;
        SuuntaAlas = false;
    } else if (suunta == 2) {
        SuuntaOikealle = false;
        SuuntaAlas = true;
    }
}

void SuuntaKangas::paintEvent(QPaintEvent *) {
    QPainter g(this);
    emit Paint(g);
}

void SuuntaKangas::mousePressEvent(QMouseEvent *event) {
    emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void SuuntaKangas::mouseReleaseEvent(QMouseEvent *event) {
    emit MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}
