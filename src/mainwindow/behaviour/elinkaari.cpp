// The main window's life cycle: opening, activation, moving, keys and closing; the page switch and
// the small and large window forms.

#include "mainwindow/form/ZuzivuvWin.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

void ZuzivuvWin::Event_Moved() {}
void ZuzivuvWin::Event_Activate() {}
bool ZuzivuvWin::Event_KeyDown(const QString &) {
    return false;
}
void ZuzivuvWin::Event_Open() {}
void ZuzivuvWin::Event_Close() {}

void ZuzivuvWin::suoritaSivunVaihto(int page) {
    if (page >= 0 && page < PagePanel1()->count())
        PagePanel1()->setCurrentIndex(page);
}

void ZuzivuvWin::MuutaPieneksi() {
    setContentHeight(SmallHeight);
    setWindowTop(StaticText18(), 319);
    setWindowTop(lehtilaatu(), 337);
    GroupBox3()->setVisible(false);
    tulostinresminimi()->setVisible(false);
}

void ZuzivuvWin::MuutaSuureksi() {
    setContentHeight(LargeHeight);
    setWindowTop(StaticText18(), 309);
    setWindowTop(lehtilaatu(), 327);
    GroupBox3()->setVisible(true);
    tulostinresminimi()->setVisible(true);
}
