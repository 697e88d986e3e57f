// Handlers of the grey-levels and screening groups, the colour-mode buttons, the page selector and
// the hidden controls.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/omaKentta.h"
#include "calc/numtext.h"
#include "calc/screening.h"
#include "texts/kieliversiot.h"
#include "windows/windowkit.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The advice and grade labels' text size.
void setTextSize(QLabel *label, int pixels) {
    QFont font = designedCaptionFont(label);
    font.setPixelSize(pixels);
    setDesignedFont(label, font);
}

// The scan resolution of a screened image: Round(screen frequency x quality factor).
void writeScreenedResolution(ZuzivuvWin *win) {
    if (const auto resolution = calc::screenedScanResolutionText(calc::val(win->lpi()->currentText()),
                                                                 calc::val(win->piks()->currentText())))
        win->skandpi()->setText(*resolution);
}

} // namespace

// ---- Grey-levels group ----

void ZuzivuvWin::savymaara_Open(QTextEdit *control) {
    QTextOption option = control->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    control->document()->setDefaultTextOption(option);
}

void ZuzivuvWin::StaticText16_Open(QLabel *) {}

void ZuzivuvWin::tulostusres_Change(QComboBox *control) {
    laskesavyt();
    if (blineart()->isChecked()) {
        // Line art scans at the printer resolution, at most 1200.
        const double resolution = calc::trunc(calc::val(control->currentText()));
        if (resolution > calc::LineArtMaxResolution)
            skandpi()->setText(calc::str(calc::LineArtMaxResolution));
        else
            skandpi()->setText(control->currentText());
    }
    oletusteksti();
    linjatiheysmaksimi()->setText(kieliversiot::kSisTekstiMaksimilinjatiheysTulostinresoluutiollaOn() +
                                  maksimilinjatiheys());
    windowTakesFocus();
}

void ZuzivuvWin::tulostusres_Open(QComboBox *control) {
    control->setCurrentIndex(3); // "1200"
}

void ZuzivuvWin::StaticText17_Open(QLabel *) {}

void ZuzivuvWin::oletus_Open(QLabel *control) {
    setTextSize(control, 12);
}

void ZuzivuvWin::linjatiheysmaksimi_Open(QLabel *control) {
    setTextSize(control, 12);
}

// ---- Document size, colour modes and pages ----

void ZuzivuvWin::dokkoko_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("dokkoko");
}

void ZuzivuvWin::dokkoko_Open(omaKentta *) {}
void ZuzivuvWin::StaticText8_Open(QLabel *) {}

// The four colour-mode buttons alike: screening controls and scan resolution, document size and
// default-screen advice for the mode now chosen.
void ZuzivuvWin::bharmaa_Action(QRadioButton *) {
    nautalinjarasterivalikot();
    dokumentinkoko();
    oletusteksti();
    windowTakesFocus();
}

void ZuzivuvWin::bharmaa_Open(QRadioButton *) {}

void ZuzivuvWin::brgb_Action(QRadioButton *control) {
    bharmaa_Action(control);
}

void ZuzivuvWin::brgb_Open(QRadioButton *) {}

void ZuzivuvWin::bcmyk_Action(QRadioButton *control) {
    bharmaa_Action(control);
}

void ZuzivuvWin::bcmyk_Open(QRadioButton *) {}

void ZuzivuvWin::blineart_Action(QRadioButton *control) {
    bharmaa_Action(control);
}

void ZuzivuvWin::blineart_Open(QRadioButton *) {}

// The scan resolution is typed only for digital originals; for scanned ones the screening gives it.
void ZuzivuvWin::SegmentedControl1_Action(SegmentedControl *, int index) {
    suoritaSivunVaihto(index);
    if (index == 0)
        skandpi()->setReadOnly(true);
    else if (index == 1)
        skandpi()->setReadOnly(false);
}

void ZuzivuvWin::PagePanel1_Change(QStackedWidget *) {
    dokumentinkoko();
}

// ---- Screening group ----

void ZuzivuvWin::StaticText6_Open(QLabel *) {}

// Quality factors 2.5, 2, 1.5, 1.2 and 1, standing on 2.
void ZuzivuvWin::piks_Open(QComboBox *control) {
    {
        // Qt would select the first row by itself as it comes.
        const QSignalBlocker blocker(control);
        const QStringList tenths = QStringLiteral("25,20,15,12,10").split(QLatin1Char(','));
        for (const QString &factor : tenths)
            control->addItem(calc::str(calc::val(factor) / 10));
        control->setCurrentIndex(-1);
    }
    control->setCurrentIndex(1);
}

void ZuzivuvWin::piks_Change(QComboBox *) {
    writeScreenedResolution(this);
    windowTakesFocus();
}

// The two screen-frequency lists follow each other row by row; the second runs nothing more,
// as its partner already stands on that row.
void ZuzivuvWin::lpcm_Change(QComboBox *control) {
    lpi()->setCurrentIndex(control->currentIndex());
    laskesavyt();
    asetalehtilaatu();
    tulostinresminimi()->setText(kieliversiot::kSisTekstiTulostiresMinimi() + minimitulostinresoluutio());
    windowTakesFocus();
}

void ZuzivuvWin::lpcm_Open(QComboBox *control) {
    control->setCurrentIndex(8); // "60"
}

void ZuzivuvWin::StaticText13_Open(QLabel *) {}
void ZuzivuvWin::StaticText14_Open(QLabel *) {}

void ZuzivuvWin::lpi_Change(QComboBox *control) {
    lpcm()->setCurrentIndex(control->currentIndex());
    writeScreenedResolution(this);
    windowTakesFocus();
}

void ZuzivuvWin::lpi_Open(QComboBox *control) {
    control->setCurrentIndex(8); // "150"
}

void ZuzivuvWin::StaticText15_Open(QLabel *) {}

// A resolution typed by the person gives the print sizes; one written by the screening gives the
// scan's pixels as well.
void ZuzivuvWin::skandpi_TextChange(omaKentta *) {
    if (!skandpiKentallaFocus) {
        pikselitvasen();
        pikselitoikea();
    }
    sentitDigistaVasen();
    sentitDigistaOikea();
}

// Entering the editable field to type a resolution of one's own clears the screening that would
// otherwise give it. A read-only field (scanned originals) is left alone. The field keeps the
// focus while the lists' handlers run.
void ZuzivuvWin::skandpi_GotFocus(omaKentta *control) {
    if (control->isReadOnly())
        return;
    const QScopedValueRollback keepFocus(fieldKeepsFocus, true);
    skandpiKentallaFocus = true;
    lpcm()->setCurrentIndex(-1);
    lpi()->setCurrentIndex(-1);
    tulostusres()->setCurrentIndex(-1);
    lehtilaatu()->clear();
    tulostinresminimi()->clear();
    savymaara()->clear();
    oletus()->clear();
    linjatiheysmaksimi()->clear();
    control->clear();
}

void ZuzivuvWin::skandpi_LostFocus(omaKentta *) {
    skandpiKentallaFocus = false;
}

void ZuzivuvWin::StaticText18_Open(QLabel *) {}

void ZuzivuvWin::tulostinresminimi_Open(QLabel *control) {
    setTextSize(control, 12);
}

void ZuzivuvWin::lehtilaatu_Open(QLabel *control) {
    setTextSize(control, 12);
}

// ---- Hidden controls ----

void ZuzivuvWin::StaticText9_Open(QLabel *) {}
void ZuzivuvWin::mitat_Open(QComboBox *) {}
void ZuzivuvWin::bpi_Open(QRadioButton *) {}
