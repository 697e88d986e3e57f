// Sizes: paper-size recognition, enlargement and scale, pixel and print sizes, document size,
// unit switching.
// Each method reads its fields as numbers, lets the pure calculations work and writes the texts
// back; every write runs the written field's own change handler at once, nested.

#include "app/omaKentta.h"
#include "calc/documentsize.h"
#include "calc/enlargement.h"
#include "calc/paperrecognition.h"
#include "calc/pixels.h"
#include "calc/units.h"
#include "mainwindow/fields.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <optional>

namespace {

using fields::number;
using fields::write;

calc::ColourMode selectedColourMode(const ZuzivuvWin &w) {
    if (w.blineart()->isChecked())
        return calc::ColourMode::LineArt;
    if (w.bharmaa()->isChecked())
        return calc::ColourMode::Grey;
    if (w.brgb()->isChecked())
        return calc::ColourMode::Rgb;
    if (w.bcmyk()->isChecked())
        return calc::ColourMode::Cmyk;
    return calc::ColourMode::None;
}

// Rows of the scale list as texts; a separator reads as an empty text.
QStringList rowTexts(const QComboBox *list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.push_back(list->itemText(i));
    return rows;
}

// Writes an original side for a unit switch. Everything that follows from the original size
// depends on the unit, so its handler runs even when the text stays the same (Qt reports no
// change then).
void writeOriginalSide(ZuzivuvWin &w, omaKentta *field, const std::optional<QString> &text,
                       void (ZuzivuvWin::*handler)(omaKentta *)) {
    if (!text)
        return;
    if (field->text() == *text)
        (w.*handler)(field);
    else
        field->setText(*text);
}

// The unit switch shared by the four unit buttons, on either page: the headings, the print sizes
// of the digital image, the original size in the new unit (again from the paper-size table for an
// A or B size, else converted from the recorded unit), the recorded unit and the focus.
// The original size is converted on the digital page too, so that neither page is ever left with
// numbers of the previous unit.
void switchUnit(ZuzivuvWin &w, calc::Unit to) {
    const QString code = calc::unitCode(to);
    w.OtsikkoKoonLaatumuunnos(code);

    w.sentitDigistaVasen();
    w.sentitDigistaOikea();

    const calc::Unit from = calc::unitFromCode(w.mikamitta);
    const double height = number(w.cmb());
    const double width = number(w.cma());
    const calc::SizeTexts texts =
        calc::switchedOriginalSize(width, height, from, to, w.origkoko()->currentIndex());
    writeOriginalSide(w, w.cma(), texts.width, &ZuzivuvWin::cma_TextChange);
    writeOriginalSide(w, w.cmb(), texts.height, &ZuzivuvWin::cmb_TextChange);

    w.mikamitta = code;
    w.windowTakesFocus();
}

} // namespace

int ZuzivuvWin::palautapaperikoko(double a, double b) {
    return calc::recognisePaper(a, b, fields::selectedUnit(*this));
}

// Side by side rather than through calc::enlargedSize: the enlarged width is written, and its
// field's handler run, before the original height is read.
void ZuzivuvWin::laskesuurennuskoko() {
    const double factor = calc::scaleFactor(Suursuhde()->currentText());
    write(cmc(), calc::fieldText(number(cma()) * factor));
    write(cmd(), calc::fieldText(number(cmb()) * factor));
}

void ZuzivuvWin::pikselitvasen() {
    pikselitDigi(cmc(), pikselia(0));
}

void ZuzivuvWin::pikselitoikea() {
    pikselitDigi(cmd(), pikselib(0));
}

// The pixel fields' handlers recompute the document size. A count that stays the same runs no
// handler (Qt reports no change then), yet the size it came from may have changed, so the document
// size is recomputed here in that case.
void ZuzivuvWin::pikselitDigi(QLineEdit *from, QLineEdit *to) {
    if (!from || !to)
        return;
    const auto text = calc::pixelsFromSizeText(number(from), fields::selectedUnit(*this), number(skandpi()));
    if (text && to->text() == *text)
        dokumentinkoko();
    else
        write(to, text);
}

void ZuzivuvWin::dokumentinkoko() {
    const calc::ColourMode mode = selectedColourMode(*this);
    double megabytes = 0.0;
    if (pageShown() == 1) {
        megabytes = calc::digitalDocumentMegabytes(number(pikselia(1)), number(pikselib(1)), mode);
    } else {
        megabytes = calc::scannedDocumentMegabytes(number(cmc()), number(cmd()), fields::selectedUnit(*this),
                                                   number(skandpi()), mode);
    }
    write(dokkoko(), calc::documentSizeText(megabytes));
}

void ZuzivuvWin::palautasuurennussuhde(int which) {
    const auto percent = calc::workedBackScale(number(cma()), number(cmb()), number(cmc()), number(cmd()),
                                               static_cast<calc::SidePair>(which));
    if (!percent)
        return;
    QComboBox *list = Suursuhde();
    const calc::ScaleListChange change = calc::scaleListChange(rowTexts(list), *percent);
    if (change.removeOwnRow)
        list->removeItem(calc::ScaleOwnRow);
    if (change.appendSeparator)
        list->insertSeparator(list->count());
    if (change.appendRow)
        list->addItem(*change.appendRow);
    if (change.select >= 0 && change.select < list->count())
        list->setCurrentIndex(change.select);
}

// The original's width over its height, as it is: not finite for a height of 0. The proportional
// sides are worked out by calc::proportionalHeight and calc::proportionalWidth, which leave the
// other side alone then.
double ZuzivuvWin::haesuhdekerroin() {
    return number(cma()) / number(cmb());
}

void ZuzivuvWin::sentitDigistaOikea() {
    write(cmf(), calc::printSizeText(number(pikselib(1)), number(skandpi()), fields::selectedUnit(*this)));
}

void ZuzivuvWin::sentitDigistaVasen() {
    write(cme(), calc::printSizeText(number(pikselia(1)), number(skandpi()), fields::selectedUnit(*this)));
}

void ZuzivuvWin::OtsikkoKoonLaatumuunnos(const QString &unit) {
    const QString heading = calc::sizeHeading(unit);
    for (int i = 0; i < 3; ++i)
        OtsikkoSize(i)->setText(heading);
}

// The four switches do the same on either page, so the page they are told of is not needed.
void ZuzivuvWin::cmksi(bool) {
    switchUnit(*this, calc::Unit::Cm);
}

void ZuzivuvWin::tuumaksi(bool) {
    switchUnit(*this, calc::Unit::Inch);
}

void ZuzivuvWin::mmksi(bool) {
    switchUnit(*this, calc::Unit::Mm);
}

void ZuzivuvWin::ptksi(bool) {
    switchUnit(*this, calc::Unit::Pt);
}
