// Sizes: paper-size recognition, enlargement and scale, pixel and print sizes, unit switching.

#include "mainwindow/form/ZuzivuvWin.h"

// Returns 0 for any pair of sides; both arguments are unnamed and never read.
int ZuzivuvWin::palautapaperikoko(double, double) {
    return 0;
}
// Like each void method below, this body is empty, so a call changes nothing in the window.
void ZuzivuvWin::laskesuurennuskoko() {}
void ZuzivuvWin::pikselitvasen() {}
void ZuzivuvWin::pikselitoikea() {}
void ZuzivuvWin::dokumentinkoko() {}
void ZuzivuvWin::palautasuurennussuhde(int) {}
// Returns 0 on every call.
double ZuzivuvWin::haesuhdekerroin() {
    return 0;
}
void ZuzivuvWin::sentitDigistaOikea() {}
void ZuzivuvWin::sentitDigistaVasen() {}
void ZuzivuvWin::pikselitDigi(QLineEdit *, QLineEdit *) {}
void ZuzivuvWin::OtsikkoKoonLaatumuunnos(const QString &) {}
void ZuzivuvWin::cmksi(bool) {}
void ZuzivuvWin::tuumaksi(bool) {}
void ZuzivuvWin::mmksi(bool) {}
void ZuzivuvWin::ptksi(bool) {}
