#pragma once
// The main window. (Placeholder until the full form is built.)

#include <QMainWindow>
#include <QString>

class ZuzivuvWin : public QMainWindow {
    Q_OBJECT
public:
    // The open main window, or a new one, which opens and shows itself.
    static ZuzivuvWin *instance();

    QString kukatekee;
    QString mikamitta;
    QString missafocus;
    bool avaaminenmenossa = false;
    bool skandpiKentallaFocus = false;
    bool NaytaToolbar = false;

private:
    ZuzivuvWin();
};
