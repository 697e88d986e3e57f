// Handlers of the size and pixel fields, the paper-size and scale lists and the unit buttons.
//
// The size handlers work under the re-entry guard kukatekee: the fields and lists they write run
// their own handlers at once, nested, and those find the guard held and step aside, so that a
// nested change never recomputes what its caller is computing.

#include "app/omaKentta.h"
#include "calc/enlargement.h"
#include "calc/paperrecognition.h"
#include "calc/papertable.h"
#include "mainwindow/fields.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QComboBox>
#include <QRadioButton>

#include <optional>

namespace {

using fields::number;
using fields::write;

// The paper-size lists show the recognised A or B size, or their first empty row.
void showOriginalPaper(ZuzivuvWin &w) {
    w.origkoko()->setCurrentIndex(
        calc::originalListRow(w.palautapaperikoko(number(w.cma()), number(w.cmb()))));
}

void showEnlargedPaper(ZuzivuvWin &w) {
    w.suurkoko()->setCurrentIndex(
        calc::enlargedListRow(w.palautapaperikoko(number(w.cmc()), number(w.cmd()))));
}

// A typed original side: the recognised original size, the enlarged size, the recognised enlarged
// size and this side's pixel count; then a side of exactly "0" is emptied (which runs this
// handler once more, with the side empty).
void originalSideChanged(ZuzivuvWin &w, omaKentta *field, const QString &name, void (ZuzivuvWin::*pixels)()) {
    if (w.claimKukatekee(name)) {
        showOriginalPaper(w);
        w.laskesuurennuskoko();
        showEnlargedPaper(w);
        (w.*pixels)();
        w.releaseKukatekee();
    }
    if (field->text() == QLatin1String("0"))
        field->clear();
}

// A typed enlarged side: the recognised enlarged size and this side's pixel count.
void enlargedSideChanged(ZuzivuvWin &w, const QString &name, void (ZuzivuvWin::*pixels)()) {
    if (!w.claimKukatekee(name))
        return;
    showEnlargedPaper(w);
    (w.*pixels)();
    w.releaseKukatekee();
}

// The caret moved in an enlarged side: the other side follows in the original's proportions.
// The other side's own handler steps aside while the guard is held, so the recognised enlarged
// size and both pixel counts are brought up to date here.
// A pair already in proportion as shown (the other side gives back exactly this side's text) is
// left alone: this side was written from the other one, and writing the other one again would
// only turn the rounding back into what the person typed there (3 x 7 with a height of 1 typed:
// the width 2.333333, entered by Tab or a click, would make that height 0.9999999).
void keepProportions(ZuzivuvWin &w, const QString &name, const QLineEdit *self, QLineEdit *other,
                     const std::optional<QString> &text, const std::optional<QString> &selfFromOther) {
    if (!w.claimKukatekee(name))
        return;
    if (text) {
        if (selfFromOther != self->text())
            other->setText(*text);
        showEnlargedPaper(w);
        w.pikselitvasen();
        w.pikselitoikea();
    }
    w.releaseKukatekee();
}

void workScaleBack(ZuzivuvWin &w, const QString &name, int sides) {
    if (!w.claimKukatekee(name))
        return;
    w.palautasuurennussuhde(sides);
    w.releaseKukatekee();
}

// Width and height of a table row for the list handlers, in the unit of the checked button;
// nothing (the fields keep their texts) when none of the four units is checked.
std::optional<calc::SizeTexts> paperSize(const ZuzivuvWin &w, int row) {
    return calc::paperSizeTexts(row, fields::selectedUnit(w));
}

} // namespace

// ---- Unit buttons ----

void ZuzivuvWin::bmm_Action(QRadioButton *) {
    mmksi(pageShown() == 1);
}
void ZuzivuvWin::bmm_Open(QRadioButton *) {}
void ZuzivuvWin::binch_Action(QRadioButton *) {
    tuumaksi(pageShown() == 1);
}
void ZuzivuvWin::binch_Open(QRadioButton *) {}
void ZuzivuvWin::bcm_Action(QRadioButton *) {
    cmksi(pageShown() == 1);
}
void ZuzivuvWin::bcm_Open(QRadioButton *) {}
void ZuzivuvWin::bpt_Action(QRadioButton *) {
    ptksi(pageShown() == 1);
}
void ZuzivuvWin::bpt_Open(QRadioButton *) {}

// ---- Scale list ----

void ZuzivuvWin::Suursuhde_Open(QComboBox *control) {
    control->setCurrentIndex(15); // "100"
}

void ZuzivuvWin::Suursuhde_Change(QComboBox *) {
    if (!claimKukatekee(QStringLiteral("Suursuhde")))
        return;
    laskesuurennuskoko();
    showEnlargedPaper(*this);
    pikselitoikea();
    pikselitvasen();
    windowTakesFocus();
    releaseKukatekee();
}

// ---- Original size ----

void ZuzivuvWin::StaticText1_Open(QLabel *) {}
void ZuzivuvWin::OtsikkoSize_Open(QLabel *) {}

void ZuzivuvWin::cma_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cma");
}
void ZuzivuvWin::cma_TextChange(omaKentta *control) {
    originalSideChanged(*this, control, QStringLiteral("cma"), &ZuzivuvWin::pikselitvasen);
}
void ZuzivuvWin::cma_Open(omaKentta *) {}

void ZuzivuvWin::cmb_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cmb");
}
void ZuzivuvWin::cmb_TextChange(omaKentta *control) {
    originalSideChanged(*this, control, QStringLiteral("cmb"), &ZuzivuvWin::pikselitoikea);
}
void ZuzivuvWin::cmb_Open(omaKentta *) {}
void ZuzivuvWin::StaticText3_Open(QLabel *) {}
void ZuzivuvWin::StaticText4_Open(QLabel *) {}

// ---- Enlarged size ----

void ZuzivuvWin::cmc_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cmc");
}
void ZuzivuvWin::cmc_SelChange(omaKentta *control) {
    keepProportions(*this, QStringLiteral("cmc"), control, cmd(),
                    calc::proportionalHeight(number(control), number(cma()), number(cmb())),
                    calc::proportionalWidth(number(cmd()), number(cma()), number(cmb())));
}
void ZuzivuvWin::cmc_LostFocus(omaKentta *) {
    workScaleBack(*this, QStringLiteral("cmc"), 1);
}
void ZuzivuvWin::cmc_TextChange(omaKentta *) {
    enlargedSideChanged(*this, QStringLiteral("cmc"), &ZuzivuvWin::pikselitvasen);
}
void ZuzivuvWin::cmc_Open(omaKentta *) {}

void ZuzivuvWin::cmd_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cmd");
}
void ZuzivuvWin::cmd_LostFocus(omaKentta *) {
    workScaleBack(*this, QStringLiteral("cmd"), 2);
}
void ZuzivuvWin::cmd_SelChange(omaKentta *control) {
    keepProportions(*this, QStringLiteral("cmd"), control, cmc(),
                    calc::proportionalWidth(number(control), number(cma()), number(cmb())),
                    calc::proportionalHeight(number(cmc()), number(cma()), number(cmb())));
}
void ZuzivuvWin::cmd_TextChange(omaKentta *) {
    enlargedSideChanged(*this, QStringLiteral("cmd"), &ZuzivuvWin::pikselitoikea);
}
void ZuzivuvWin::cmd_Open(omaKentta *) {}

// ---- Pixel fields (element 0 the scan's, element 1 the digital image's) ----

void ZuzivuvWin::pikselia_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("pikselia");
}
void ZuzivuvWin::pikselia_TextChange(omaKentta *) {
    dokumentinkoko();
    if (pageShown() == 1 && missafocus == QLatin1String("pikselia"))
        sentitDigistaVasen();
}
void ZuzivuvWin::pikselia_Open(omaKentta *) {}

void ZuzivuvWin::pikselib_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("pikselib");
}
void ZuzivuvWin::pikselib_TextChange(omaKentta *) {
    dokumentinkoko();
    if (pageShown() == 1 && missafocus == QLatin1String("pikselib"))
        sentitDigistaOikea();
}
void ZuzivuvWin::pikselib_Open(omaKentta *) {}
void ZuzivuvWin::StaticText7_Open(QLabel *) {}

// ---- Paper-size lists ----

void ZuzivuvWin::origkoko_Open(QComboBox *) {}

// A named paper or film size picked: the original size from the table and all that follows.
void ZuzivuvWin::origkoko_Change(QComboBox *control) {
    const int row = control->currentIndex();
    if (row < 0 || row >= mittavertailutaulukko::RowCount)
        return;
    if (!claimKukatekee(QStringLiteral("origkoko")))
        return;
    if (const auto size = paperSize(*this, row)) {
        write(cma(), size->width);
        write(cmb(), size->height);
    }
    laskesuurennuskoko();
    showEnlargedPaper(*this);
    pikselitvasen();
    pikselitoikea();
    releaseKukatekee();
    windowTakesFocus();
}

// A named A or B size picked for the scan: the enlarged size from the table, the scale worked
// back from the widths (the enlarged size stays as the table gives it) and the pixel counts.
void ZuzivuvWin::suurkoko_Change(QComboBox *control) {
    const int row = control->currentIndex();
    if (row < 0 || row >= calc::NoPaper)
        return;
    if (!claimKukatekee(QStringLiteral("suurkoko")))
        return;
    if (const auto size = paperSize(*this, row)) {
        write(cmc(), size->width);
        write(cmd(), size->height);
    }
    palautasuurennussuhde(1);
    pikselitoikea();
    pikselitvasen();
    releaseKukatekee();
    windowTakesFocus();
}

void ZuzivuvWin::suurkoko_Open(QComboBox *) {}
void ZuzivuvWin::StaticText10_Open(QLabel *) {}
void ZuzivuvWin::StaticText11_Open(QLabel *) {}
void ZuzivuvWin::StaticText12_Open(QLabel *) {}
