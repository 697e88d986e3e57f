#pragma once
// The halftone-dot window: one illustration of halftone dots on white. It keeps its place in the
// application object for the rest of the run.

#include <QMainWindow>

#include "windows/MenuItemAccessors.h"

class BackdropCanvas;

class Rasteriikkuna : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    // Builds the window, places it and shows it; it deletes itself when closed.
    explicit Rasteriikkuna(QWidget *parent = nullptr);

    BackdropCanvas *Canvas1() const { return canvas1_; }

    // The File menu's Close item while this window is active: closes it; answers false.
    bool _FileClose_Action();

    void Event_Moved();
    void Event_Activate();
    void Event_Open();

protected:
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void AddMenuHandlers();

    BackdropCanvas *canvas1_ = nullptr;
};
