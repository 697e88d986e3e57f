// The main window's controls hooked up to its code: the typed accessors bound to the controls
// that the form built, the controls' events connected to their handlers, and the controls' own
// opening handlers run, all in creation order.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/SuuntaKangas.h"
#include "app/Toolbar1.h"
#include "app/omaKentta.h"
#include "platform/SegmentedControl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {
// Fills one typed accessor. qobject_cast yields null both when the lookup found nothing and when
// the widget is of another class, and qFatal then stops the program. So once bindAccessors
// returns, every accessor points to a widget of the expected type.
template <class T> void bindControl(T *&slot, QWidget *control, const char *name) {
    slot = qobject_cast<T *>(control);
    if (!slot)
        qFatal("ZuzivuvWin: control %s is missing or of the wrong class", name);
}
} // namespace

// Token pasting builds the member and the lookup key from one name. For example, BIND(cma) sets
// cma_ from controlByName("cma"), and the bare name also goes into the fatal message.
#define BIND(name) bindControl(name##_, controlByName(QStringLiteral(#name)), #name)
// The array form looks up by name and index, so BIND_ELEMENT(pikselia, 1) fills pikselia_[1] from
// controlByNameIndex("pikselia", 1).
#define BIND_ELEMENT(name, i) bindControl(name##_[i], controlByNameIndex(QStringLiteral(#name), i), #name)

// Looks each control up by the name it was registered under. It can only run after every control
// exists, which is why CreateControls calls it after its build loop.
void ZuzivuvWin::bindAccessors() {
    BIND(GroupBox3);
    BIND(savymaara);
    BIND(StaticText16);
    BIND(tulostusres);
    BIND(StaticText17);
    BIND(oletus);
    BIND(linjatiheysmaksimi);
    BIND(Label1);
    BIND(GroupBox1);
    BIND(dokkoko);
    BIND(StaticText8);
    BIND(GroupBox5);
    BIND(bharmaa);
    BIND(brgb);
    BIND(bcmyk);
    BIND(blineart);
    BIND(GroupBox6);
    BIND(bmm);
    BIND(binch);
    BIND(bcm);
    BIND(bpt);
    BIND(SegmentedControl1);
    BIND(PagePanel1);
    BIND(Suursuhde);
    BIND(StaticText1);
    // The three headings share one name and differ only by the index given to their constructor,
    // so each element needs its own lookup.
    BIND_ELEMENT(OtsikkoSize, 0);
    BIND_ELEMENT(OtsikkoSize, 1);
    BIND_ELEMENT(OtsikkoSize, 2);
    BIND(cma);
    BIND(cmb);
    BIND(StaticText3);
    BIND(StaticText4);
    BIND(cmc);
    BIND(cmd);
    BIND_ELEMENT(pikselia, 0);
    BIND_ELEMENT(pikselia, 1);
    BIND_ELEMENT(pikselib, 0);
    BIND_ELEMENT(pikselib, 1);
    BIND(StaticText7);
    BIND(origkoko);
    BIND(suurkoko);
    BIND(StaticText10);
    BIND(StaticText11);
    BIND(StaticText12);
    BIND(StaticText19);
    BIND(StaticText20);
    BIND(cme);
    BIND(cmf);
    BIND(StaticText21);
    BIND(tiedostonNimi);
    BIND(GroupBoxMegapikselit);
    BIND(LabelKaksoispiste);
    BIND(TextFieldKuvasuhde2);
    BIND(TextFieldKuvasuhde1);
    BIND(TextFieldMegapikselit);
    BIND(Label4);
    BIND(PopupMenu1);
    BIND(Label5);
    BIND(TiedostonPolku);
    BIND(TiedostonPolku1);
    BIND(Canvas1);
    BIND(GroupBox2);
    BIND(StaticText6);
    BIND(piks);
    BIND(lpcm);
    BIND(StaticText13);
    BIND(StaticText14);
    BIND(lpi);
    BIND(StaticText15);
    BIND(skandpi);
    BIND(StaticText18);
    BIND(tulostinresminimi);
    BIND(lehtilaatu);
    BIND(StaticText9);
    BIND(mitat);
    BIND(mittavertailutaulukko);
    BIND(bpi);
    BIND(Toolbar11);
}

#undef BIND
#undef BIND_ELEMENT

// Event hook-up, in creation order. Change events fire for changes made by code too.

namespace {
// A button group emits idToggled twice on each switch: once with false for the button that was
// checked, once with true for the newly checked one. Passing on only the checked case means the
// handler runs once per switch, with the new button's id.
template <class F> void onRadioAction(QButtonGroup *group, F handler) {
    QObject::connect(group, &QButtonGroup::idToggled, group, [handler](int id, bool checked) {
        if (checked)
            handler(id);
    });
}
} // namespace

// Every connection uses the accessors, so bindAccessors must have run before this. Each lambda
// captures the control and passes it to the handler, which lets one handler serve all elements of
// an array.
void ZuzivuvWin::connectHandlers() {
    using Field = omaKentta;
    // A null member pointer leaves that event unconnected. For example, dokkoko_ gets only
    // GotFocus, while cmc_ gets all four events.
    auto onFocus = [this](Field *f, void (ZuzivuvWin::*got)(Field *), void (ZuzivuvWin::*lost)(Field *),
                          void (ZuzivuvWin::*sel)(Field *), void (ZuzivuvWin::*text)(Field *)) {
        if (got)
            connect(f, &Field::GotFocus, this, [this, f, got] { (this->*got)(f); });
        if (lost)
            connect(f, &Field::LostFocus, this, [this, f, lost] { (this->*lost)(f); });
        if (sel)
            connect(f, &Field::SelChange, this, [this, f, sel] { (this->*sel)(f); });
        if (text)
            connect(f, &QLineEdit::textChanged, this, [this, f, text] { (this->*text)(f); });
    };
    // The handler gets the combo box itself rather than the new row; it reads the current row from
    // the list.
    auto onChange = [this](QComboBox *list, void (ZuzivuvWin::*change)(QComboBox *)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, change] { (this->*change)(list); });
    };

    onChange(tulostusres_, &ZuzivuvWin::tulostusres_Change);
    onFocus(dokkoko_, &ZuzivuvWin::dokkoko_GotFocus, nullptr, nullptr, nullptr);

    onRadioAction(radioGroups_.value(QStringLiteral("GroupBox5")), [this](int id) {
        // The ids are the order in which buildControl added the buttons to the group, which is
        // their order in the form table: bharmaa 0, brgb 1, bcmyk 2, blineart 3. On screen,
        // blineart is the topmost button. Reordering the table changes these ids.
        switch (id) {
        case 0:
            bharmaa_Action(bharmaa_);
            break;
        case 1:
            brgb_Action(brgb_);
            break;
        case 2:
            bcmyk_Action(bcmyk_);
            break;
        case 3:
            blineart_Action(blineart_);
            break;
        }
    });
    // By the same rule of table order, the unit ids are bmm 0, binch 1, bcm 2, bpt 3.
    onRadioAction(radioGroups_.value(QStringLiteral("GroupBox6")), [this](int id) {
        switch (id) {
        case 0:
            bmm_Action(bmm_);
            break;
        case 1:
            binch_Action(binch_);
            break;
        case 2:
            bcm_Action(bcm_);
            break;
        case 3:
            bpt_Action(bpt_);
            break;
        }
    });

    // The segment index comes from the signal and is passed on together with the control.
    connect(SegmentedControl1_, &SegmentedControl::Action, this,
            [this](int index) { SegmentedControl1_Action(SegmentedControl1_, index); });
    // Runs on every page switch, including one made by code through setCurrentIndex.
    connect(PagePanel1_, &QStackedWidget::currentChanged, this, [this] { PagePanel1_Change(PagePanel1_); });
    onChange(Suursuhde_, &ZuzivuvWin::Suursuhde_Change);

    onFocus(cma_, &ZuzivuvWin::cma_GotFocus, nullptr, nullptr, &ZuzivuvWin::cma_TextChange);
    onFocus(cmb_, &ZuzivuvWin::cmb_GotFocus, nullptr, nullptr, &ZuzivuvWin::cmb_TextChange);
    onFocus(cmc_, &ZuzivuvWin::cmc_GotFocus, &ZuzivuvWin::cmc_LostFocus, &ZuzivuvWin::cmc_SelChange,
            &ZuzivuvWin::cmc_TextChange);
    onFocus(cmd_, &ZuzivuvWin::cmd_GotFocus, &ZuzivuvWin::cmd_LostFocus, &ZuzivuvWin::cmd_SelChange,
            &ZuzivuvWin::cmd_TextChange);
    // Both pages have one element of each array. Element 0 is read-only on the scanned page;
    // element 1 is editable on the digital page. The shared handlers tell the two apart by the
    // field they receive.
    for (int i = 0; i < 2; ++i) {
        onFocus(pikselia_[i], &ZuzivuvWin::pikselia_GotFocus, nullptr, nullptr,
                &ZuzivuvWin::pikselia_TextChange);
        onFocus(pikselib_[i], &ZuzivuvWin::pikselib_GotFocus, nullptr, nullptr,
                &ZuzivuvWin::pikselib_TextChange);
    }
    onChange(origkoko_, &ZuzivuvWin::origkoko_Change);
    onChange(suurkoko_, &ZuzivuvWin::suurkoko_Change);

    onFocus(cme_, &ZuzivuvWin::cme_GotFocus, &ZuzivuvWin::cme_LostFocus, &ZuzivuvWin::cme_SelChange,
            &ZuzivuvWin::cme_TextChange);
    onFocus(cmf_, &ZuzivuvWin::cmf_GotFocus, &ZuzivuvWin::cmf_LostFocus, &ZuzivuvWin::cmf_SelChange,
            &ZuzivuvWin::cmf_TextChange);
    // The aspect-ratio and megapixel fields are plain line edits with no focus events, so only
    // their text changes are connected.
    connect(TextFieldKuvasuhde2_, &QLineEdit::textChanged, this,
            [this] { TextFieldKuvasuhde2_TextChanged(TextFieldKuvasuhde2_); });
    connect(TextFieldKuvasuhde1_, &QLineEdit::textChanged, this,
            [this] { TextFieldKuvasuhde1_TextChanged(TextFieldKuvasuhde1_); });
    connect(TextFieldMegapikselit_, &QLineEdit::textChanged, this,
            [this] { TextFieldMegapikselit_TextChanged(TextFieldMegapikselit_); });
    connect(PopupMenu1_, &QComboBox::currentIndexChanged, this,
            [this](int row) { PopupMenu1_SelectionChanged(PopupMenu1_, row); });

    // The painter comes from the canvas's Paint signal and is only valid during that call.
    connect(Canvas1_, &SuuntaKangas::Paint, this, [this](QPainter &g) { Canvas1_Paint(Canvas1_, g); });
    connect(Canvas1_, &SuuntaKangas::MouseUp, this,
            [this](int x, int y) { Canvas1_MouseUp(Canvas1_, x, y); });
    connect(Canvas1_, &SuuntaKangas::MouseDown, this,
            [this](int x, int y) { Canvas1_MouseDown(Canvas1_, x, y); });

    onChange(piks_, &ZuzivuvWin::piks_Change);
    onChange(lpcm_, &ZuzivuvWin::lpcm_Change);
    onChange(lpi_, &ZuzivuvWin::lpi_Change);
    onFocus(skandpi_, &ZuzivuvWin::skandpi_GotFocus, &ZuzivuvWin::skandpi_LostFocus, nullptr,
            &ZuzivuvWin::skandpi_TextChange);

    // The handler receives the toolbar action that was triggered, so one handler serves every
    // toolbar item.
    connect(Toolbar11_, &Toolbar1::Action, this,
            [this](QAction *item) { Toolbar11_Action(Toolbar11_, item); });
}

// The controls' own opening handlers, in creation order.
void ZuzivuvWin::runOpenHandlers() {
    // Follows the table's creation order. Array elements open at their own place in the table, for
    // example OtsikkoSize_[0] between StaticText1 and cma.
    savymaara_Open(savymaara_);
    StaticText16_Open(StaticText16_);
    tulostusres_Open(tulostusres_);
    StaticText17_Open(StaticText17_);
    oletus_Open(oletus_);
    linjatiheysmaksimi_Open(linjatiheysmaksimi_);
    dokkoko_Open(dokkoko_);
    StaticText8_Open(StaticText8_);
    bharmaa_Open(bharmaa_);
    brgb_Open(brgb_);
    bcmyk_Open(bcmyk_);
    blineart_Open(blineart_);
    bmm_Open(bmm_);
    binch_Open(binch_);
    bcm_Open(bcm_);
    bpt_Open(bpt_);
    Suursuhde_Open(Suursuhde_);
    StaticText1_Open(StaticText1_);
    // Heading 0 of the scanned page.
    OtsikkoSize_Open(OtsikkoSize_[0]);
    cma_Open(cma_);
    cmb_Open(cmb_);
    StaticText3_Open(StaticText3_);
    StaticText4_Open(StaticText4_);
    cmc_Open(cmc_);
    cmd_Open(cmd_);
    // Elements 0 of the pixel fields belong to the scanned page and open with that page's
    // controls; elements 1 open later with the digital page.
    pikselia_Open(pikselia_[0]);
    pikselib_Open(pikselib_[0]);
    StaticText7_Open(StaticText7_);
    origkoko_Open(origkoko_);
    suurkoko_Open(suurkoko_);
    StaticText10_Open(StaticText10_);
    StaticText11_Open(StaticText11_);
    // Heading 1, the scanned image's size heading.
    OtsikkoSize_Open(OtsikkoSize_[1]);
    StaticText12_Open(StaticText12_);
    StaticText19_Open(StaticText19_);
    StaticText20_Open(StaticText20_);
    pikselia_Open(pikselia_[1]);
    pikselib_Open(pikselib_[1]);
    cme_Open(cme_);
    cmf_Open(cmf_);
    StaticText21_Open(StaticText21_);
    // Heading 2, on the digital page.
    OtsikkoSize_Open(OtsikkoSize_[2]);
    Canvas1_Open(Canvas1_);
    StaticText6_Open(StaticText6_);
    piks_Open(piks_);
    lpcm_Open(lpcm_);
    StaticText13_Open(StaticText13_);
    StaticText14_Open(StaticText14_);
    lpi_Open(lpi_);
    StaticText15_Open(StaticText15_);
    StaticText18_Open(StaticText18_);
    tulostinresminimi_Open(tulostinresminimi_);
    lehtilaatu_Open(lehtilaatu_);
    StaticText9_Open(StaticText9_);
    mitat_Open(mitat_);
    bpi_Open(bpi_);
}
