#pragma once
// The disclosure arrow: a canvas that keeps a direction (right or down) and draws a filled
// black triangle for it.

#include <QWidget>

class QPainter;

class SuuntaKangas : public QWidget {
    Q_OBJECT
public:
    explicit SuuntaKangas(QWidget *parent = nullptr);

    bool SuuntaOikealle = true;
    bool SuuntaAlas = false;

    // 1 for right, 2 for down, 0 for neither.
    int MikaSuunta() const;
    // Toggles the direction (no repaint of its own).
    void VaihdaSuuntaa();
    // Draws the arrow for `suunta` (1 right, 2 down) into g and takes that direction; any
    // other value draws nothing and changes nothing.
    void Suuntaa(QPainter &g, int suunta);
    // Draw the right- and the down-pointing triangle into g over the control's whole size;
    // they leave the direction alone.
    void PiirraNuoliOikealle(QPainter &g) const;
    void PiirraNuoliAlas(QPainter &g) const;

signals:
    // The window answers these; Paint carries the painter of the current paint event.
    void Paint(QPainter &g);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
