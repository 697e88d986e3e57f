// Handlers of the "Digital Originals" page: print-size fields, megapixel group, disclosure arrow.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/SuuntaKangas.h"

// Both label opening handlers do nothing, so the labels keep their design-time settings.
void ZuzivuvWin::StaticText19_Open(QLabel *) {}
void ZuzivuvWin::StaticText20_Open(QLabel *) {}
// All five cme events and all five cmf events are taken with no effect: focusing them sets no
// missafocus token, and a typed print size computes no pixels here.
void ZuzivuvWin::cme_GotFocus(omaKentta *) {}
void ZuzivuvWin::cme_TextChange(omaKentta *) {}
void ZuzivuvWin::cme_SelChange(omaKentta *) {}
void ZuzivuvWin::cme_LostFocus(omaKentta *) {}
void ZuzivuvWin::cme_Open(omaKentta *) {}
void ZuzivuvWin::cmf_GotFocus(omaKentta *) {}
void ZuzivuvWin::cmf_LostFocus(omaKentta *) {}
void ZuzivuvWin::cmf_SelChange(omaKentta *) {}
void ZuzivuvWin::cmf_TextChange(omaKentta *) {}
void ZuzivuvWin::cmf_Open(omaKentta *) {}
void ZuzivuvWin::StaticText21_Open(QLabel *) {}
// The aspect terms, the megapixel count and the preset list react to no change, so the megapixel
// group is never recomputed from here.
void ZuzivuvWin::TextFieldKuvasuhde2_TextChanged(QLineEdit *) {}
void ZuzivuvWin::TextFieldKuvasuhde1_TextChanged(QLineEdit *) {}
void ZuzivuvWin::TextFieldMegapikselit_TextChanged(QLineEdit *) {}
void ZuzivuvWin::PopupMenu1_SelectionChanged(QComboBox *, int) {}
// Draws the arrow with the painter of the current paint event, in the direction MikaSuunta()
// gives.
void ZuzivuvWin::Canvas1_Paint(SuuntaKangas *control, QPainter &g) {
    control->Suuntaa(g, control->MikaSuunta());
}
void ZuzivuvWin::Canvas1_MouseUp(SuuntaKangas *, int, int) {}
void ZuzivuvWin::Canvas1_Open(SuuntaKangas *) {}
// Every press is answered true; x and y are not used.
bool ZuzivuvWin::Canvas1_MouseDown(SuuntaKangas *, int, int) {
    return true;
}
