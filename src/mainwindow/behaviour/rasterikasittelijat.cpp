// Handlers of the grey-levels and screening groups, the colour-mode buttons, the page selector and
// the hidden controls.

#include "mainwindow/form/ZuzivuvWin.h"

// savymaara and the labels near it open with their design-time settings only.
void ZuzivuvWin::savymaara_Open(QTextEdit *) {}
void ZuzivuvWin::StaticText16_Open(QLabel *) {}
// A new tulostusres selection recomputes nothing here.
void ZuzivuvWin::tulostusres_Change(QComboBox *) {}
void ZuzivuvWin::tulostusres_Open(QComboBox *) {}
void ZuzivuvWin::StaticText17_Open(QLabel *) {}
void ZuzivuvWin::oletus_Open(QLabel *) {}
void ZuzivuvWin::linjatiheysmaksimi_Open(QLabel *) {}
// dokkoko taking the focus leaves missafocus as it was.
void ZuzivuvWin::dokkoko_GotFocus(omaKentta *) {}
void ZuzivuvWin::dokkoko_Open(omaKentta *) {}
void ZuzivuvWin::StaticText8_Open(QLabel *) {}
// The four colour-mode buttons' handlers change nothing, and the checked button is not read here.
void ZuzivuvWin::bharmaa_Action(QRadioButton *) {}
void ZuzivuvWin::bharmaa_Open(QRadioButton *) {}
void ZuzivuvWin::brgb_Action(QRadioButton *) {}
void ZuzivuvWin::brgb_Open(QRadioButton *) {}
void ZuzivuvWin::bcmyk_Action(QRadioButton *) {}
void ZuzivuvWin::bcmyk_Open(QRadioButton *) {}
void ZuzivuvWin::blineart_Action(QRadioButton *) {}
void ZuzivuvWin::blineart_Open(QRadioButton *) {}
// A segment chosen by the user does not switch PagePanel1; suoritaSivunVaihto is the routine that
// sets the page, and only for an index in range.
void ZuzivuvWin::SegmentedControl1_Action(SegmentedControl *, int) {}
// A page change reported by PagePanel1 calls neither MuutaPieneksi nor MuutaSuureksi.
void ZuzivuvWin::PagePanel1_Change(QStackedWidget *) {}
void ZuzivuvWin::StaticText6_Open(QLabel *) {}
// Selections in piks, lpcm and lpi recompute no screening values.
void ZuzivuvWin::piks_Open(QComboBox *) {}
void ZuzivuvWin::piks_Change(QComboBox *) {}
void ZuzivuvWin::lpcm_Change(QComboBox *) {}
void ZuzivuvWin::lpcm_Open(QComboBox *) {}
void ZuzivuvWin::StaticText13_Open(QLabel *) {}
void ZuzivuvWin::StaticText14_Open(QLabel *) {}
void ZuzivuvWin::lpi_Change(QComboBox *) {}
void ZuzivuvWin::lpi_Open(QComboBox *) {}
void ZuzivuvWin::StaticText15_Open(QLabel *) {}
// skandpi's focus handlers never set skandpiKentallaFocus, so that flag is not updated from here.
void ZuzivuvWin::skandpi_TextChange(omaKentta *) {}
void ZuzivuvWin::skandpi_GotFocus(omaKentta *) {}
void ZuzivuvWin::skandpi_LostFocus(omaKentta *) {}
// These are the labels that MuutaPieneksi and MuutaSuureksi move or hide; opening them does no
// work.
void ZuzivuvWin::StaticText18_Open(QLabel *) {}
void ZuzivuvWin::tulostinresminimi_Open(QLabel *) {}
void ZuzivuvWin::lehtilaatu_Open(QLabel *) {}
void ZuzivuvWin::StaticText9_Open(QLabel *) {}
// mitat and the hidden bpi button open as built; bpi is not one of the four buttons that
// selectedUnit reads.
void ZuzivuvWin::mitat_Open(QComboBox *) {}
void ZuzivuvWin::bpi_Open(QRadioButton *) {}
