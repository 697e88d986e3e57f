#pragma once
// The halftone-dot window: one illustration of halftone dots on white. It keeps its place in the
// application object for the rest of the run.

#include "windows/SelitysIkkuna.h"

class BackdropCanvas;

class Rasteriikkuna : public SelitysIkkuna {
    Q_OBJECT
public:
    // Builds the window, places it and shows it; it deletes itself when closed.
    explicit Rasteriikkuna(QWidget *parent = nullptr);

    BackdropCanvas *Canvas1() const { return canvas1_; }

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    BackdropCanvas *canvas1_ = nullptr;
};
