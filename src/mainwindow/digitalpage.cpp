// Handlers of the "Digital Originals" page: print-size fields, megapixel group, disclosure arrow.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/SuuntaKangas.h"
#include "app/omaKentta.h"
#include "calc/numtext.h"

#include <QComboBox>
#include <QLineEdit>

void ZuzivuvWin::StaticText19_Open(QLabel *) {}
void ZuzivuvWin::StaticText20_Open(QLabel *) {}

// The print-size fields turn a typed size into pixels. They follow the focus: a size that the
// program writes while another field holds the focus token does not flow back into the pixels.
// Nor does one that the program writes while the token still names the field itself (an image
// dropped, megapixels or a resolution entered after a print size was typed): only the person's own
// edit counts. Otherwise the rounded print size would alter the pixels just set, and entering the
// resolution field again, which empties the print size, would set the pixel side to 0.
//
// The person's own edits are the ones QLineEdit reports with textEdited: typing, undo and redo,
// paste, cut and the context menu's Clear, never setText. QLineEdit emits it just before
// textChanged for the same edit, so a flag raised there and taken at the start of the change
// handler marks exactly that one change; a text that the handler's own writes set nested inside
// finds the flag already taken. (isModified() is no answer: undo clears it.)
namespace {
constexpr char personEditProperty[] = "vantoliPersonEdit";

void followPersonEdits(QLineEdit *field) {
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field] { field->setProperty(personEditProperty, true); });
}

// Whether the change now reported is the person's own edit; the mark is used up.
bool takePersonEdit(QLineEdit *field) {
    const bool edited = field->property(personEditProperty).toBool();
    field->setProperty(personEditProperty, false);
    return edited;
}
} // namespace

void ZuzivuvWin::cme_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cme");
}

void ZuzivuvWin::cme_TextChange(omaKentta *control) {
    const bool edited = takePersonEdit(control);
    if (missafocus == QLatin1String("cme") && pageShown() == 1 && edited)
        pikselitDigi(control, pikselia(1));
}

void ZuzivuvWin::cme_SelChange(omaKentta *) {}
void ZuzivuvWin::cme_LostFocus(omaKentta *) {}

void ZuzivuvWin::cme_Open(omaKentta *control) {
    followPersonEdits(control);
}

void ZuzivuvWin::cmf_GotFocus(omaKentta *) {
    missafocus = QStringLiteral("cmf");
}

void ZuzivuvWin::cmf_LostFocus(omaKentta *) {}
void ZuzivuvWin::cmf_SelChange(omaKentta *) {}

void ZuzivuvWin::cmf_TextChange(omaKentta *control) {
    const bool edited = takePersonEdit(control);
    if (missafocus == QLatin1String("cmf") && pageShown() == 1 && edited)
        pikselitDigi(control, pikselib(1));
}

void ZuzivuvWin::cmf_Open(omaKentta *control) {
    followPersonEdits(control);
}
void ZuzivuvWin::StaticText21_Open(QLabel *) {}

namespace {
// The megapixel group recomputes once the two aspect terms and the count are all given; a text
// that is no number counts as 0.
void recomputeMegapixels(ZuzivuvWin *win) {
    if (win->TextFieldKuvasuhde1()->text().isEmpty() || win->TextFieldKuvasuhde2()->text().isEmpty() ||
        win->TextFieldMegapikselit()->text().isEmpty())
        return;
    win->SivujenKoot(calc::val(win->TextFieldMegapikselit()->text()),
                     calc::val(win->TextFieldKuvasuhde1()->text()),
                     calc::val(win->TextFieldKuvasuhde2()->text()));
}
} // namespace

void ZuzivuvWin::TextFieldKuvasuhde2_TextChanged(QLineEdit *) {
    recomputeMegapixels(this);
}

void ZuzivuvWin::TextFieldKuvasuhde1_TextChanged(QLineEdit *) {
    recomputeMegapixels(this);
}

void ZuzivuvWin::TextFieldMegapikselit_TextChanged(QLineEdit *) {
    recomputeMegapixels(this);
}

// A preset "w:h" fills the two aspect terms, width term first.
void ZuzivuvWin::PopupMenu1_SelectionChanged(QComboBox *control, int row) {
    if (row < 0 || row >= control->count())
        return;
    const QStringList terms = control->itemText(row).split(QLatin1Char(':'));
    if (terms.size() != 2)
        return;
    TextFieldKuvasuhde1()->setText(terms[0]);
    TextFieldKuvasuhde2()->setText(terms[1]);
}

void ZuzivuvWin::Canvas1_Paint(SuuntaKangas *control, QPainter &g) {
    control->Suuntaa(g, control->MikaSuunta());
}

// A click on the arrow turns it and shows the megapixel group exactly while it points down.
void ZuzivuvWin::Canvas1_MouseUp(SuuntaKangas *control, int, int) {
    control->VaihdaSuuntaa();
    control->repaint();
    NaytaMegapikselit(control->MikaSuunta() == 2);
}

void ZuzivuvWin::Canvas1_Open(SuuntaKangas *) {}

bool ZuzivuvWin::Canvas1_MouseDown(SuuntaKangas *, int, int) {
    return true;
}
