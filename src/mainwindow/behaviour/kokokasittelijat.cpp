// Handlers of the size fields, the paper-size and scale lists and the unit buttons.

#include "mainwindow/form/ZuzivuvWin.h"

// The unit buttons' Action and Open handlers run no conversion: checking mm, inch, cm or pt leaves
// the size fields and mikamitta as they are.
void ZuzivuvWin::bmm_Action(QRadioButton *) {}
void ZuzivuvWin::bmm_Open(QRadioButton *) {}
void ZuzivuvWin::binch_Action(QRadioButton *) {}
void ZuzivuvWin::binch_Open(QRadioButton *) {}
void ZuzivuvWin::bcm_Action(QRadioButton *) {}
void ZuzivuvWin::bcm_Open(QRadioButton *) {}
void ZuzivuvWin::bpt_Action(QRadioButton *) {}
void ZuzivuvWin::bpt_Open(QRadioButton *) {}
// A new Suursuhde selection triggers no calculation here.
void ZuzivuvWin::Suursuhde_Open(QComboBox *) {}
void ZuzivuvWin::Suursuhde_Change(QComboBox *) {}
void ZuzivuvWin::StaticText1_Open(QLabel *) {}
// OtsikkoSize is an array of three labels; whichever element opens arrives here and is ignored.
void ZuzivuvWin::OtsikkoSize_Open(QLabel *) {}
// Focusing cma or cmb records no missafocus, and a text change in them neither claims nor releases
// kukatekee, so nothing is recomputed.
void ZuzivuvWin::cma_GotFocus(omaKentta *) {}
void ZuzivuvWin::cma_TextChange(omaKentta *) {}
void ZuzivuvWin::cma_Open(omaKentta *) {}
void ZuzivuvWin::cmb_GotFocus(omaKentta *) {}
void ZuzivuvWin::cmb_TextChange(omaKentta *) {}
void ZuzivuvWin::cmb_Open(omaKentta *) {}
void ZuzivuvWin::StaticText3_Open(QLabel *) {}
void ZuzivuvWin::StaticText4_Open(QLabel *) {}
// cmc and cmd treat all five events as no-ops, so leaving the field or moving its selection runs
// nothing.
void ZuzivuvWin::cmc_GotFocus(omaKentta *) {}
void ZuzivuvWin::cmc_SelChange(omaKentta *) {}
void ZuzivuvWin::cmc_LostFocus(omaKentta *) {}
void ZuzivuvWin::cmc_TextChange(omaKentta *) {}
void ZuzivuvWin::cmc_Open(omaKentta *) {}
void ZuzivuvWin::cmd_GotFocus(omaKentta *) {}
void ZuzivuvWin::cmd_LostFocus(omaKentta *) {}
void ZuzivuvWin::cmd_SelChange(omaKentta *) {}
void ZuzivuvWin::cmd_TextChange(omaKentta *) {}
void ZuzivuvWin::cmd_Open(omaKentta *) {}
// pikselia and pikselib are two-element arrays; every element's events come here and are ignored,
// whatever index raised them.
void ZuzivuvWin::pikselia_GotFocus(omaKentta *) {}
void ZuzivuvWin::pikselia_TextChange(omaKentta *) {}
void ZuzivuvWin::pikselia_Open(omaKentta *) {}
void ZuzivuvWin::pikselib_GotFocus(omaKentta *) {}
void ZuzivuvWin::pikselib_TextChange(omaKentta *) {}
void ZuzivuvWin::pikselib_Open(omaKentta *) {}
void ZuzivuvWin::StaticText7_Open(QLabel *) {}
// Changing origkoko or suurkoko leaves every size field as it is.
void ZuzivuvWin::origkoko_Open(QComboBox *) {}
void ZuzivuvWin::origkoko_Change(QComboBox *) {}
void ZuzivuvWin::suurkoko_Change(QComboBox *) {}
void ZuzivuvWin::suurkoko_Open(QComboBox *) {}
void ZuzivuvWin::StaticText10_Open(QLabel *) {}
void ZuzivuvWin::StaticText11_Open(QLabel *) {}
void ZuzivuvWin::StaticText12_Open(QLabel *) {}
