#pragma once
// The ratio explanation window: how to choose the ratio of image pixels to screen lines when a
// halftone image is scanned. A heading, the explanation and a Close button; it keeps its place
// in the application object for the rest of the run.

#include "windows/SelitysIkkuna.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ResWindow : public SelitysIkkuna {
    Q_OBJECT
public:
    // Builds the window, places it and shows it; it deletes itself when closed.
    explicit ResWindow(QWidget *parent = nullptr);

    QPushButton *PushButton1() const { return pushButton1_; }
    QPlainTextEdit *EditField1() const { return editField1_; }
    QLabel *StaticText1() const { return staticText1_; }

    // The Close button: closes the window.
    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QPushButton *pushButton1_ = nullptr;
    QPlainTextEdit *editField1_ = nullptr;
    QLabel *staticText1_ = nullptr;
};
