// Screening: shades of grey, print quality, screen frequency and printer resolution advice.

#include "mainwindow/form/ZuzivuvWin.h"

void ZuzivuvWin::laskesavyt() {}
void ZuzivuvWin::asetalehtilaatu() {}
void ZuzivuvWin::nautalinjarasterivalikot() {}
void ZuzivuvWin::oletusteksti() {}
QString ZuzivuvWin::maksimilinjatiheys() {
    return {};
}
QString ZuzivuvWin::minimitulostinresoluutio() {
    return {};
}
