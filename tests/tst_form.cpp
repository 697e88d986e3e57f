// The main window's form: its controls, their classes, names, places, fonts and item lists, the
// stacking of overlapping controls, the two window forms and the helpers of the window.

#include <QtTest>

#include "app/SuuntaKangas.h"
#include "app/Toolbar1.h"
#include "texts/kieliversiot.h"
#include "app/omaKentta.h"
#include "calc/numtext.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "mainwindow/form/controlarrays.h"
#include "calc/papertable.h"
#include "platform/SegmentedControl.h"
#include "windows/windowkit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>

#include <functional>
#include <map>
#include <type_traits>

namespace {

using Accessor = std::function<QWidget *(ZuzivuvWin *)>;

// Every accessor by name (an array element by "name(index)"), each checked at compile time for
// the class it returns.
#define ACCESSOR(name, type)                                                                                 \
    {                                                                                                        \
#name, [](ZuzivuvWin *w) -> QWidget * {                                                       \
         static_assert(std::is_same_v<decltype(w->name()), type *>, #name " returns " #type);     \
         return w->name();                                                                         \
     }              \
    }
// Builds the same kind of entry as ACCESSOR for one element of an indexed accessor: the key is the
// name with the index in parentheses, so ELEMENT(pikselia, 1, omaKentta) gives the key
// "pikselia(1)" and a lambda returning w->pikselia(1). The static_assert compares the exact
// declared return type, so if an accessor starts returning another class, the build stops rather
// than a test failing.
#define ELEMENT(name, index, type)                                                                           \
    {                                                                                                        \
#name "(" #index ")", [](ZuzivuvWin *w) -> QWidget * {                                        \
         static_assert(std::is_same_v<decltype(w->name(index)), type *>, #name " returns " #type); \
         return w->name(index);                                                                    \
     }              \
    }

// Builds the name-to-accessor map once, on the first call, as a function-local static, and hands
// every later caller the same map. Because std::map ignores a repeated key during construction, a
// name listed twice would leave the table one entry short; the size check in accessors_data
// catches that.
const std::map<QString, Accessor> &accessorTable() {
    // The map orders its keys by QString comparison, not by the order written here. Tests that
    // need creation order take it from win->controls() instead.
    static const std::map<QString, Accessor> table = {
        ACCESSOR(GroupBox3, QGroupBox),
        ACCESSOR(savymaara, QTextEdit),
        ACCESSOR(StaticText16, QLabel),
        ACCESSOR(tulostusres, QComboBox),
        ACCESSOR(StaticText17, QLabel),
        ACCESSOR(oletus, QLabel),
        ACCESSOR(linjatiheysmaksimi, QLabel),
        ACCESSOR(Label1, QLabel),
        ACCESSOR(GroupBox1, QGroupBox),
        ACCESSOR(dokkoko, omaKentta),
        ACCESSOR(StaticText8, QLabel),
        ACCESSOR(GroupBox5, QGroupBox),
        ACCESSOR(bharmaa, QRadioButton),
        ACCESSOR(brgb, QRadioButton),
        ACCESSOR(bcmyk, QRadioButton),
        ACCESSOR(blineart, QRadioButton),
        ACCESSOR(GroupBox6, QGroupBox),
        ACCESSOR(bmm, QRadioButton),
        ACCESSOR(binch, QRadioButton),
        ACCESSOR(bcm, QRadioButton),
        ACCESSOR(bpt, QRadioButton),
        ACCESSOR(SegmentedControl1, SegmentedControl),
        ACCESSOR(PagePanel1, QStackedWidget),
        ACCESSOR(Suursuhde, QComboBox),
        ACCESSOR(StaticText1, QLabel),
        ELEMENT(OtsikkoSize, 0, QLabel),
        ELEMENT(OtsikkoSize, 1, QLabel),
        ELEMENT(OtsikkoSize, 2, QLabel),
        ACCESSOR(cma, omaKentta),
        ACCESSOR(cmb, omaKentta),
        ACCESSOR(StaticText3, QLabel),
        ACCESSOR(StaticText4, QLabel),
        ACCESSOR(cmc, omaKentta),
        ACCESSOR(cmd, omaKentta),
        ELEMENT(pikselia, 0, omaKentta),
        ELEMENT(pikselia, 1, omaKentta),
        ELEMENT(pikselib, 0, omaKentta),
        ELEMENT(pikselib, 1, omaKentta),
        ACCESSOR(StaticText7, QLabel),
        ACCESSOR(origkoko, QComboBox),
        ACCESSOR(suurkoko, QComboBox),
        ACCESSOR(StaticText10, QLabel),
        ACCESSOR(StaticText11, QLabel),
        ACCESSOR(StaticText12, QLabel),
        ACCESSOR(StaticText19, QLabel),
        ACCESSOR(StaticText20, QLabel),
        ACCESSOR(cme, omaKentta),
        ACCESSOR(cmf, omaKentta),
        ACCESSOR(StaticText21, QLabel),
        ACCESSOR(tiedostonNimi, QLabel),
        ACCESSOR(GroupBoxMegapikselit, QGroupBox),
        ACCESSOR(LabelKaksoispiste, QLabel),
        ACCESSOR(TextFieldKuvasuhde2, QLineEdit),
        ACCESSOR(TextFieldKuvasuhde1, QLineEdit),
        ACCESSOR(TextFieldMegapikselit, QLineEdit),
        ACCESSOR(Label4, QLabel),
        ACCESSOR(PopupMenu1, QComboBox),
        ACCESSOR(Label5, QLabel),
        ACCESSOR(TiedostonPolku, QLabel),
        ACCESSOR(TiedostonPolku1, QLabel),
        ACCESSOR(Canvas1, SuuntaKangas),
        ACCESSOR(GroupBox2, QGroupBox),
        ACCESSOR(StaticText6, QLabel),
        ACCESSOR(piks, QComboBox),
        ACCESSOR(lpcm, QComboBox),
        ACCESSOR(StaticText13, QLabel),
        ACCESSOR(StaticText14, QLabel),
        ACCESSOR(lpi, QComboBox),
        ACCESSOR(StaticText15, QLabel),
        ACCESSOR(skandpi, omaKentta),
        ACCESSOR(StaticText18, QLabel),
        ACCESSOR(tulostinresminimi, QLabel),
        ACCESSOR(lehtilaatu, QLabel),
        ACCESSOR(StaticText9, QLabel),
        ACCESSOR(mitat, QComboBox),
        ACCESSOR(mittavertailutaulukko, QListWidget),
        ACCESSOR(bpi, QRadioButton),
        ACCESSOR(Toolbar11, Toolbar1),
    };
    // Callers either use find(), as accessors does, or use at(). at() throws std::out_of_range for
    // a key that is not in the table, so every row in geometry, captions, fonts and itemLists must
    // use a key written exactly as it appears here.
    return table;
}

#undef ACCESSOR
#undef ELEMENT

// The rectangle of a control in the window's coordinates (from the content area's top-left).
QRect inWindow(ZuzivuvWin *win, QWidget *control) {
    // Maps the control's own origin into the central widget, so the result leaves out the menu bar
    // and toolbar, and the size is kept as it is. A control placed left of the content area comes
    // out with a negative left edge; StaticText9 comes out at -207, for example.
    return {control->mapTo(win->centralWidget(), QPoint(0, 0)), control->size()};
}

// Collects every row's text in order, including empty rows. This lets itemLists compare a whole
// list, trailing blank entries included.
QStringList rowsOf(const QComboBox *list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->itemText(i);
    return rows;
}

// The next control after `w` that the Tab key reaches.
QWidget *nextTabStop(QWidget *w) {
    // Follows the focus chain from w and skips widgets whose focus policy lacks Qt::TabFocus, such
    // as labels and controls set to Qt::NoFocus. If the chain comes back around to w without
    // finding another tab stop, it returns nullptr.
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    return nullptr;
}

} // namespace

// All the test functions share one window, created in initTestCase, and QtTest runs them in the
// order they are declared. A test that changes the page, the form, a radio button or a field
// therefore restores it at its end, because the next test sees the same window.
class TestForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void singleInstance();
    void accessors_data();
    void accessors();
    void registeredControls();
    void controlArrays();
    void geometry_data();
    void geometry();
    void parents();
    void captions_data();
    void captions();
    void fonts_data();
    void fonts();
    void itemLists_data();
    void itemLists();
    void screenFrequencyPairs();
    void designedSelections();
    void paperTableControl();
    void hiddenControlsNeverShown();
    void radioGroups();
    void unitGroupClickableAbovePages();
    void scanResolutionMask();
    void readOnlyFields();
    void windowForms();
    void windowSettings();
    void toolbarCannotBeHidden();
    void pageSelector();
    void tabOrder();
    void guardAndFocusHelpers();
    void windowEvents_data();
    void windowEvents();
    // Declared last, so it runs last: this is the only test that deletes the shared window and
    // builds it again under another palette.
    void labelTextReadableInEitherScheme();

private:
    // Set in initTestCase and set again each time labelTextReadableInEitherScheme rebuilds the
    // window. Every other test reads it as it is.
    ZuzivuvWin *win = nullptr;
};

// Test mode sends QStandardPaths to test locations, so any settings the window reads or writes
// stay apart from the user's own. Waiting for exposure is needed because the geometry, childAt and
// visibility checks only mean something once the window is mapped.
void TestForm::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    win = ZuzivuvWin::instance();
    QVERIFY(win);
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

// A second call must return the existing window, not build a new one.
void TestForm::singleInstance() {
    QCOMPARE(ZuzivuvWin::instance(), win);
}

// Gives one row per accessor key, with the class name that QObject::inherits must accept. For
// array elements the expected class is the controlarrays subclass, which is stricter than the
// omaKentta or QLabel return type that the table's static_assert checks.
void TestForm::accessors_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("className");
    // The class of every control, as a person building the window would name it.
    const QList<QPair<const char *, const char *>> expected = {
        {"GroupBox3", "QGroupBox"},
        {"savymaara", "QTextEdit"},
        {"StaticText16", "QLabel"},
        {"tulostusres", "QComboBox"},
        {"StaticText17", "QLabel"},
        {"oletus", "QLabel"},
        {"linjatiheysmaksimi", "QLabel"},
        {"Label1", "QLabel"},
        {"GroupBox1", "QGroupBox"},
        {"dokkoko", "omaKentta"},
        {"StaticText8", "QLabel"},
        {"GroupBox5", "QGroupBox"},
        {"bharmaa", "QRadioButton"},
        {"brgb", "QRadioButton"},
        {"bcmyk", "QRadioButton"},
        {"blineart", "QRadioButton"},
        {"GroupBox6", "QGroupBox"},
        {"bmm", "QRadioButton"},
        {"binch", "QRadioButton"},
        {"bcm", "QRadioButton"},
        {"bpt", "QRadioButton"},
        {"SegmentedControl1", "SegmentedControl"},
        {"PagePanel1", "QStackedWidget"},
        {"Suursuhde", "QComboBox"},
        {"StaticText1", "QLabel"},
        {"OtsikkoSize(0)", "controlarrays::OtsikkoSize"},
        {"OtsikkoSize(1)", "controlarrays::OtsikkoSize"},
        {"OtsikkoSize(2)", "controlarrays::OtsikkoSize"},
        {"cma", "omaKentta"},
        {"cmb", "omaKentta"},
        {"StaticText3", "QLabel"},
        {"StaticText4", "QLabel"},
        {"cmc", "omaKentta"},
        {"cmd", "omaKentta"},
        {"pikselia(0)", "controlarrays::pikselia"},
        {"pikselia(1)", "controlarrays::pikselia"},
        {"pikselib(0)", "controlarrays::pikselib"},
        {"pikselib(1)", "controlarrays::pikselib"},
        {"StaticText7", "QLabel"},
        {"origkoko", "QComboBox"},
        {"suurkoko", "QComboBox"},
        {"StaticText10", "QLabel"},
        {"StaticText11", "QLabel"},
        {"StaticText12", "QLabel"},
        {"StaticText19", "QLabel"},
        {"StaticText20", "QLabel"},
        {"cme", "omaKentta"},
        {"cmf", "omaKentta"},
        {"StaticText21", "QLabel"},
        {"tiedostonNimi", "QLabel"},
        {"GroupBoxMegapikselit", "QGroupBox"},
        {"LabelKaksoispiste", "QLabel"},
        {"TextFieldKuvasuhde2", "QLineEdit"},
        {"TextFieldKuvasuhde1", "QLineEdit"},
        {"TextFieldMegapikselit", "QLineEdit"},
        {"Label4", "QLabel"},
        {"PopupMenu1", "QComboBox"},
        {"Label5", "QLabel"},
        {"TiedostonPolku", "QLabel"},
        {"TiedostonPolku1", "QLabel"},
        {"Canvas1", "SuuntaKangas"},
        {"GroupBox2", "QGroupBox"},
        {"StaticText6", "QLabel"},
        {"piks", "QComboBox"},
        {"lpcm", "QComboBox"},
        {"StaticText13", "QLabel"},
        {"StaticText14", "QLabel"},
        {"lpi", "QComboBox"},
        {"StaticText15", "QLabel"},
        {"skandpi", "omaKentta"},
        {"StaticText18", "QLabel"},
        {"tulostinresminimi", "QLabel"},
        {"lehtilaatu", "QLabel"},
        {"StaticText9", "QLabel"},
        {"mitat", "QComboBox"},
        {"mittavertailutaulukko", "QListWidget"},
        {"bpi", "QRadioButton"},
        {"Toolbar11", "Toolbar1"},
    };
    // The count works out as 71 plain accessors plus 7 elements: three OtsikkoSize, two pikselia
    // and two pikselib.
    QCOMPARE(expected.size(), 78); // 74 accessors, three of them for 7 array elements
    // Checking the table size against the same count catches a key that was dropped or duplicated
    // in accessorTable, because a duplicate would shrink the map.
    QCOMPARE(accessorTable().size(), size_t(78));
    // Each row is named by its accessor key, so a failure message names the control.
    for (const auto &[accessor, className] : expected)
        QTest::newRow(accessor) << QString::fromLatin1(accessor) << QString::fromLatin1(className);
}

// Looks up the row's key and calls its accessor. When the inheritance check fails, the message
// prints the control's real class name from its meta-object.
void TestForm::accessors() {
    QFETCH(QString, accessor);
    QFETCH(QString, className);
    const auto found = accessorTable().find(accessor);
    QVERIFY2(found != accessorTable().end(), qPrintable(accessor));
    QWidget *control = found->second(win);
    QVERIFY(control);
    QVERIFY2(control->inherits(className.toLatin1().constData()), control->metaObject()->className());
    // The accessor gives the control registered under its name, and the same one every time.
    const qsizetype paren = accessor.indexOf(QLatin1Char('('));
    // A key without parentheses is a single control: the registry must return it by plain name,
    // and its object name must equal the key.
    if (paren < 0) {
        QCOMPARE(win->controlByName(accessor), control);
        QCOMPARE(control->objectName(), accessor);
    } else {
        // For "pikselia(1)", paren is 8, so name is "pikselia", and mid(9, 1) reads the single
        // digit "1" as index 1. Only one digit is read, which is enough for the indices 0 to 2 in
        // the table. Array elements carry the array's name as their object name, without the
        // index.
        const QString name = accessor.left(paren);
        const int index = accessor.mid(paren + 1, 1).toInt();
        QCOMPARE(win->controlByNameIndex(name, index), control);
        QCOMPARE(control->objectName(), name);
    }
    // A second call, made after the registry lookups, still yields the same pointer.
    QCOMPARE(found->second(win), control);
}

// Checks that the registry lists every control in creation order. That order differs from the
// accessor table: pikselia(0) and pikselib(0) come one after the other, and OtsikkoSize(1) comes
// after StaticText11.
void TestForm::registeredControls() {
    // The 78 controls in creation order.
    const QStringList order = {
        "GroupBox3",
        "savymaara",
        "StaticText16",
        "tulostusres",
        "StaticText17",
        "oletus",
        "linjatiheysmaksimi",
        "Label1",
        "GroupBox1",
        "dokkoko",
        "StaticText8",
        "GroupBox5",
        "bharmaa",
        "brgb",
        "bcmyk",
        "blineart",
        "GroupBox6",
        "bmm",
        "binch",
        "bcm",
        "bpt",
        "SegmentedControl1",
        "PagePanel1",
        "Suursuhde",
        "StaticText1",
        "OtsikkoSize(0)",
        "cma",
        "cmb",
        "StaticText3",
        "StaticText4",
        "cmc",
        "cmd",
        "pikselia(0)",
        "pikselib(0)",
        "StaticText7",
        "origkoko",
        "suurkoko",
        "StaticText10",
        "StaticText11",
        "OtsikkoSize(1)",
        "StaticText12",
        "StaticText19",
        "StaticText20",
        "pikselia(1)",
        "pikselib(1)",
        "cme",
        "cmf",
        "StaticText21",
        "OtsikkoSize(2)",
        "tiedostonNimi",
        "GroupBoxMegapikselit",
        "LabelKaksoispiste",
        "TextFieldKuvasuhde2",
        "TextFieldKuvasuhde1",
        "TextFieldMegapikselit",
        "Label4",
        "PopupMenu1",
        "Label5",
        "TiedostonPolku",
        "TiedostonPolku1",
        "Canvas1",
        "GroupBox2",
        "StaticText6",
        "piks",
        "lpcm",
        "StaticText13",
        "StaticText14",
        "lpi",
        "StaticText15",
        "skandpi",
        "StaticText18",
        "tulostinresminimi",
        "lehtilaatu",
        "StaticText9",
        "mitat",
        "mittavertailutaulukko",
        "bpi",
        "Toolbar11",
    };
    QCOMPARE(order.size(), 78);
    const auto &controls = win->controls();
    QCOMPARE(controls.size(), 78);
    QSet<QWidget *> distinct;
    for (int i = 0; i < controls.size(); ++i) {
        const auto &c = controls[i];
        // The label is built as in the table's keys: the bare name when the entry has NoIndex,
        // otherwise "name(index)".
        const QString label =
            c.index == ZuzivuvWin::NoIndex ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
        QCOMPARE(label, order[i]);
        QCOMPARE(c.widget->objectName(), c.name);
        // Every registered control, the toolbar included, must sit inside this window.
        QCOMPARE(c.widget->window(), win);
        // at() ties each registry entry to the accessor table. A label that is not a key there
        // stops the check.
        QCOMPARE(accessorTable().at(label)(win), c.widget);
        distinct.insert(c.widget);
    }
    // 78 distinct pointers means no two registry entries share a widget.
    QCOMPARE(distinct.size(), 78);
    // An unknown name and an index beyond the array both give a null pointer. pikselia only has
    // the indices 0 and 1.
    QVERIFY(!win->controlByName(QStringLiteral("noSuchControl")));
    QVERIFY(!win->controlByNameIndex(QStringLiteral("pikselia"), 2));
}

// The three OtsikkoSize headings carry Index values 0 to 2, matching their position, and all three
// show the same caption. pikselia and pikselib each have two elements, and each element keeps its
// own Index.
void TestForm::controlArrays() {
    for (int i = 0; i < 3; ++i) {
        auto *heading = qobject_cast<controlarrays::OtsikkoSize *>(win->OtsikkoSize(i));
        QVERIFY(heading);
        QCOMPARE(heading->Index, i);
        QCOMPARE(heading->text(), kieliversiot::kTekstiKoko());
    }
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(win->pikselia(i)->Index, i);
        QCOMPARE(win->pikselib(i)->Index, i);
        QVERIFY(qobject_cast<controlarrays::pikselia *>(win->pikselia(i)));
        QVERIFY(qobject_cast<controlarrays::pikselib *>(win->pikselib(i)));
    }
    QVERIFY(win->pikselia(0) != win->pikselia(1));
    // Indices outside the arrays, 3 for OtsikkoSize and -1 for pikselia, give a null pointer.
    QVERIFY(!win->OtsikkoSize(3));
    QVERIFY(!win->pikselia(-1));
    // A text written through one call is read back through another.
    win->pikselia(1)->setText(QStringLiteral("640"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    // Empties the field again, so later tests on the same window start from an empty image width.
    win->pikselia(1)->clear();
}

// Expected rectangles are in central-widget coordinates, as inWindow gives them. QRect's right
// edge is left + width - 1, so StaticText9 at x -207 and 64 wide ends at -144, wholly left of the
// content area.
void TestForm::geometry_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QRect>("rect");
    // One sample from every nesting level, in window coordinates.
    QTest::newRow("window child") << "GroupBox1" << QRect(18, 21, 558, 235);
    // GroupBox3 starts at y 438 and is 138 high, so its bottom edge is 575. windowForms requires
    // that edge to lie inside the large form.
    QTest::newRow("window child below small form") << "GroupBox3" << QRect(18, 438, 558, 138);
    QTest::newRow("in GroupBox3") << "savymaara" << QRect(205, 505, 67, 16);
    QTest::newRow("in GroupBox3, multiline") << "Label1" << QRect(27, 554, 542, 19);
    QTest::newRow("in GroupBox1") << "dokkoko" << QRect(464, 211, 90, 18);
    QTest::newRow("group in GroupBox1") << "GroupBox5" << QRect(470, 75, 92, 112);
    QTest::newRow("in GroupBox5") << "blineart" << QRect(478, 93, 67, 18);
    QTest::newRow("in GroupBox6") << "bpt" << QRect(94, 213, 57, 16);
    QTest::newRow("page control") << "PagePanel1" << QRect(28, 80, 415, 159);
    QTest::newRow("page 0") << "Suursuhde" << QRect(343, 153, 60, 20);
    QTest::newRow("page 0, array element") << "OtsikkoSize(1)" << QRect(218, 108, 88, 16);
    QTest::newRow("page 0, read-only pixels") << "pikselib(0)" << QRect(327, 210, 75, 18);
    QTest::newRow("page 1") << "cmf" << QRect(328, 211, 70, 18);
    QTest::newRow("page 1, array element") << "pikselib(1)" << QRect(330, 177, 70, 18);
    QTest::newRow("page 1, arrow") << "Canvas1" << QRect(224, 94, 14, 14);
    QTest::newRow("megapixel group") << "GroupBoxMegapikselit" << QRect(215, 112, 208, 48);
    QTest::newRow("in megapixel group") << "TextFieldKuvasuhde1" << QRect(280, 131, 33, 18);
    QTest::newRow("in megapixel group, list") << "PopupMenu1" << QRect(370, 130, 42, 20);
    QTest::newRow("in GroupBox2") << "skandpi" << QRect(265, 375, 64, 18);
    QTest::newRow("in GroupBox2, advice") << "tulostinresminimi" << QRect(346, 367, 229, 40);
    // The three hidden controls sit at negative coordinates. hiddenControlsNeverShown depends on
    // their right edges being below 0.
    QTest::newRow("hidden label") << "StaticText9" << QRect(-207, 65, 64, 16);
    QTest::newRow("hidden table") << "mittavertailutaulukko" << QRect(-159, -33, 74, 126);
    QTest::newRow("hidden pica") << "bpi" << QRect(-150, -70, 40, 14);
}

// Runs before any test changes the form, so the rows hold for the form the window opens in. The
// test compares the rectangle it maps itself with the window's own windowRect helper, so both must
// measure from the central widget.
void TestForm::geometry() {
    QFETCH(QString, accessor);
    QFETCH(QRect, rect);
    QWidget *control = accessorTable().at(accessor)(win);
    QCOMPARE(inWindow(win, control), rect);
    QCOMPARE(win->windowRect(control), rect);
}

// The page control has exactly two pages. Controls of the paper page and of the digital page must
// be children of page widget 0 and page widget 1 respectively, not of a nested group.
void TestForm::parents() {
    QCOMPARE(win->savymaara()->parentWidget(), win->GroupBox3());
    QCOMPARE(win->GroupBox5()->parentWidget(), win->GroupBox1());
    QCOMPARE(win->GroupBox6()->parentWidget(), win->GroupBox1());
    QCOMPARE(win->bmm()->parentWidget(), win->GroupBox6());
    QCOMPARE(win->bharmaa()->parentWidget(), win->GroupBox5());
    QCOMPARE(win->PagePanel1()->count(), 2);
    QWidget *page0 = win->PagePanel1()->widget(0);
    QWidget *page1 = win->PagePanel1()->widget(1);
    // The static_casts give the braced list one element type. Without them the pointers of
    // different control classes could not form a single initializer list.
    for (QWidget *w : {static_cast<QWidget *>(win->cma()), static_cast<QWidget *>(win->Suursuhde()),
                       static_cast<QWidget *>(win->pikselia(0)), static_cast<QWidget *>(win->OtsikkoSize(1)),
                       static_cast<QWidget *>(win->origkoko())})
        QCOMPARE(w->parentWidget(), page0);
    for (QWidget *w : {static_cast<QWidget *>(win->cme()), static_cast<QWidget *>(win->pikselia(1)),
                       static_cast<QWidget *>(win->OtsikkoSize(2)), static_cast<QWidget *>(win->Canvas1()),
                       static_cast<QWidget *>(win->GroupBoxMegapikselit())})
        QCOMPARE(w->parentWidget(), page1);
    QCOMPARE(win->PopupMenu1()->parentWidget(), win->GroupBoxMegapikselit());
    QCOMPARE(win->skandpi()->parentWidget(), win->GroupBox2());
    // The screening group, the size frame and the hidden controls belong to no page.
    for (QWidget *w :
         {static_cast<QWidget *>(win->GroupBox1()), static_cast<QWidget *>(win->GroupBox2()),
          static_cast<QWidget *>(win->GroupBox3()), static_cast<QWidget *>(win->bpi()),
          static_cast<QWidget *>(win->mitat()), static_cast<QWidget *>(win->mittavertailutaulukko())})
        QCOMPARE(w->parentWidget(), win->centralWidget());
    // The toolbar must be docked in the main window's top area.
    QCOMPARE(win->toolBarArea(win->Toolbar11()), Qt::TopToolBarArea);
}

// Expected captions come from the kieliversiot text functions, so the test follows whatever
// language those return. RGB, mm, cm, X, the colon and pica are compared as literals and must
// match exactly.
void TestForm::captions_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("caption");
    using namespace kieliversiot;
    QTest::newRow("GroupBox3") << "GroupBox3" << k_kehys_harmaasavyjenMaara();
    QTest::newRow("GroupBox1") << "GroupBox1" << k_kehys_kuvanKoko();
    QTest::newRow("GroupBox5") << "GroupBox5" << kTekstiVarit();
    QTest::newRow("GroupBox6") << "GroupBox6" << kTekstiMittayksikot();
    QTest::newRow("GroupBox2") << "GroupBox2" << k_kehys_kuvantulostusvaatimukset();
    // The megapixel group has no title, and tiedostonNimi opens with an empty text.
    QTest::newRow("GroupBoxMegapikselit") << "GroupBoxMegapikselit" << QString();
    QTest::newRow("StaticText16") << "StaticText16" << kTekstiTulostinresoluutio();
    QTest::newRow("StaticText17") << "StaticText17" << kTekstiHarmaasavyja();
    QTest::newRow("Label1") << "Label1" << kTekstiVaroitusSuperCell();
    QTest::newRow("StaticText8") << "StaticText8" << kTekstiDokuKoko();
    QTest::newRow("bharmaa") << "bharmaa" << kRBharmaa();
    QTest::newRow("brgb") << "brgb"
                          << "RGB";
    QTest::newRow("bcmyk") << "bcmyk" << k_cmykvarit();
    QTest::newRow("blineart") << "blineart" << k_yksibittinen();
    QTest::newRow("bmm") << "bmm"
                         << "mm";
    QTest::newRow("binch") << "binch" << k_tuuma();
    QTest::newRow("bcm") << "bcm"
                         << "cm";
    QTest::newRow("bpt") << "bpt" << k_piste();
    QTest::newRow("StaticText1") << "StaticText1"
                                 << "X";
    QTest::newRow("StaticText3") << "StaticText3" << kTekstiOriginaali();
    QTest::newRow("StaticText4") << "StaticText4" << kTekstiSkannattuKuva();
    QTest::newRow("StaticText7") << "StaticText7" << kTekstiKokoPikseleina();
    QTest::newRow("StaticText10") << "StaticText10" << kTekstiSuurennussuhde();
    QTest::newRow("StaticText11") << "StaticText11"
                                  << "X";
    QTest::newRow("StaticText12") << "StaticText12"
                                  << "X";
    QTest::newRow("StaticText19") << "StaticText19" << kTekstiKokoPikseleina();
    QTest::newRow("StaticText20") << "StaticText20"
                                  << "X";
    QTest::newRow("StaticText21") << "StaticText21"
                                  << "X";
    QTest::newRow("tiedostonNimi") << "tiedostonNimi" << QString();
    QTest::newRow("LabelKaksoispiste") << "LabelKaksoispiste"
                                       << ":";
    QTest::newRow("Label4") << "Label4" << K_megapixels();
    QTest::newRow("Label5") << "Label5" << k_aspectRatio();
    QTest::newRow("TiedostonPolku") << "TiedostonPolku" << kRaahausohje();
    QTest::newRow("TiedostonPolku1") << "TiedostonPolku1" << k_LaskeKuvanPIkselikoonMukaan();
    QTest::newRow("StaticText6") << "StaticText6" << kTekstiPikselikerroin();
    QTest::newRow("StaticText13") << "StaticText13" << kTekstiLinjatiheysCm();
    QTest::newRow("StaticText14") << "StaticText14" << kTekstiLinjatiheysTuuma();
    QTest::newRow("StaticText15") << "StaticText15" << kTekstiKuvanResoluutio();
    QTest::newRow("StaticText18") << "StaticText18" << kTekstiPainolaatu();
    QTest::newRow("StaticText9") << "StaticText9" << kTekstiPaperikoot();
    QTest::newRow("bpi") << "bpi"
                         << "pica";
}

// Reads a group box's title and the text of a label or a radio button. A control of any other
// class leaves text empty, so it can only match a row that expects an empty caption.
void TestForm::captions() {
    QFETCH(QString, accessor);
    QFETCH(QString, caption);
    QWidget *control = accessorTable().at(accessor)(win);
    QString text;
    if (auto *box = qobject_cast<QGroupBox *>(control))
        text = box->title();
    else if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (auto *button = qobject_cast<QRadioButton *>(control))
        text = button->text();
    QCOMPARE(text, caption);
}

// A pixel size of -1 turns off the size comparison for that row. The rows pair a group's boldness
// with its children's to show that boldness is set per control, not inherited.
void TestForm::fonts_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("bold group, System") << "GroupBox1" << 13 << true << false;
    QTest::newRow("bold group, SmallSystem") << "GroupBox6" << 11 << true << false;
    QTest::newRow("megapixel group not bold") << "GroupBoxMegapikselit" << 13 << false << false;
    // Children of bold groups are bold only where designed so.
    QTest::newRow("field in bold group") << "dokkoko" << 11 << false << false;
    QTest::newRow("label in bold group") << "StaticText8" << 11 << true << false;
    QTest::newRow("radio in bold group") << "bcm" << 11 << true << false;
    QTest::newRow("field on page") << "cma" << 11 << false << false;
    QTest::newRow("read-only pixels") << "pikselia(0)" << 11 << false << false;
    QTest::newRow("scan resolution") << "skandpi" << 11 << false << false;
    QTest::newRow("list") << "lpcm" << 11 << true << false;
    // The advice texts' sizes are set by their opening handlers (-1: not compared here).
    QTest::newRow("advice, italic") << "tulostinresminimi" << -1 << false << true;
    QTest::newRow("advice in grey group") << "oletus" << -1 << false << false;
    QTest::newRow("maximum advice, italic") << "linjatiheysmaksimi" << -1 << false << true;
    QTest::newRow("note at 10") << "Label1" << 10 << false << true;
    QTest::newRow("shades") << "savymaara" << 11 << true << false;
    QTest::newRow("colon at 20") << "LabelKaksoispiste" << 20 << true << false;
    QTest::newRow("aspect field") << "TextFieldKuvasuhde1" << 11 << false << false;
    QTest::newRow("aspect list") << "PopupMenu1" << 11 << false << false;
    QTest::newRow("aspect caption") << "Label5" << 11 << true << false;
    QTest::newRow("empty label, System") << "tiedostonNimi" << 13 << true << false;
    QTest::newRow("hidden label at 9") << "StaticText9" << 9 << true << false;
    QTest::newRow("hidden list at 10") << "mitat" << 10 << true << false;
    QTest::newRow("paper table at 12") << "mittavertailutaulukko" << 12 << false << false;
}

void TestForm::fonts() {
    QFETCH(QString, accessor);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // The font the form gave the control; a caption too wide for the face in use is drawn smaller.
    const QFont font = designedCaptionFont(accessorTable().at(accessor)(win));
    // Only rows with a positive size compare it; bold, italic and underline are checked on every
    // row.
    if (pixelSize > 0)
        QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QVERIFY(!font.underline());
}

// ab holds 22 paper sizes, A0 to A10 and B0 to B10. origkoko adds seven film sizes and two blank
// rows, 31 rows in all, with the films at indices 22 to 28. suurkoko adds only the two blank rows,
// 24 in all.
void TestForm::itemLists_data() {
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QStringList>("rows");
    const QStringList ab = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10",
                            "B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"};
    QStringList original = ab;
    original << "Film 35mm"
             << "Film 645" << QString::fromUtf16(u"Film 6\u00D76") << QString::fromUtf16(u"Film 6\u00D77")
             << QString::fromUtf16(u"Film 4\u00D75") << QString::fromUtf16(u"Film 5\u00D77")
             << QString::fromUtf16(u"Film 8\u00D710") << ""
             << "";
    QTest::newRow("origkoko") << "origkoko" << original;
    QTest::newRow("suurkoko") << "suurkoko"
                              << (QStringList(ab) << ""
                                                  << "");
    // Counting from 0, "100" is row 15 of these 22 rows, the row designedSelections expects the
    // list to open on.
    QTest::newRow("Suursuhde") << "Suursuhde"
                               << QStringList{"900", "800", "700", "600", "568", "500", "400", "300",
                                              "284", "250", "200", "175", "150", "141", "125", "100",
                                              "75",  "71",  "50",  "35",  "25",  "18"};
    QTest::newRow("tulostusres") << "tulostusres"
                                 << QStringList{"4800", "2400", "1600", "1200", "800", "600", "300"};
    // The 24 lpcm rows pair index by index with the 24 lpi rows. Each lpi value is 2.5 times its
    // lpcm value, as in 60 and 150 at index 8.
    QTest::newRow("lpcm") << "lpcm" << QStringList{"100", "94", "90", "84", "80", "74", "70", "64",
                                                   "60",  "54", "50", "44", "42", "40", "36", "34",
                                                   "32",  "30", "26", "24", "22", "20", "14", "10"};
    QTest::newRow("lpi") << "lpi" << QStringList{"250", "235", "225", "210", "200", "185", "175", "160",
                                                 "150", "135", "125", "110", "105", "100", "90",  "85",
                                                 "80",  "75",  "65",  "60",  "55",  "50",  "35",  "25"};
    // Ten aspect-ratio presets. Row 0, "4:3", is the one fillMegapixelGroup in the drop tests
    // chooses.
    QTest::newRow("PopupMenu1") << "PopupMenu1" << QStringList{"4:3",   "3:2",  "5:4", "5:3", "14:9",
                                                               "16:10", "16:9", "2:1", "1:1", "11:5"};
    QTest::newRow("mitat") << "mitat" << QStringList{"mm", "cm", "inch", "pt"};
}

// qobject_cast returns null for a control that is not a QComboBox, so the QVERIFY catches a row
// whose control is of the wrong class.
void TestForm::itemLists() {
    QFETCH(QString, accessor);
    QFETCH(QStringList, rows);
    auto *list = qobject_cast<QComboBox *>(accessorTable().at(accessor)(win));
    QVERIFY(list);
    QCOMPARE(rowsOf(list), rows);
}

// Parses both lists' texts with calc::val and requires lpi = 2.5 × lpcm at every index. An exact
// comparison is enough here, because every product in these lists is a whole number, such as 94 ×
// 2.5 = 235.
void TestForm::screenFrequencyPairs() {
    QCOMPARE(win->lpcm()->count(), 24);
    QCOMPARE(win->lpi()->count(), 24);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(calc::val(win->lpi()->itemText(i)), 2.5 * calc::val(win->lpcm()->itemText(i)));
    QCOMPARE(win->lpcm()->itemText(8), QStringLiteral("60"));
    QCOMPARE(win->lpi()->itemText(8), QStringLiteral("150"));
    // The film sizes use the multiplication sign, never the letter.
    for (int i = 22; i < 29; ++i)
        QVERIFY2(!win->origkoko()->itemText(i).contains(QLatin1Char('x')),
                 qPrintable(win->origkoko()->itemText(i)));
    QVERIFY(win->origkoko()->itemText(24).contains(QChar(0x00D7)));
}

// Checks the window's starting selections. It runs before radioGroups and the page tests change
// them on the shared window.
void TestForm::designedSelections() {
    // Lists stand on their designed row, not on the row 0 that Qt picks when filling them.
    QCOMPARE(win->Suursuhde()->currentIndex(), 15);
    QCOMPARE(win->Suursuhde()->currentText(), QStringLiteral("100"));
    QCOMPARE(win->mitat()->currentIndex(), 0);
    // -1 means no aspect ratio is chosen, so the combo box shows an empty text.
    QCOMPARE(win->PopupMenu1()->currentIndex(), -1);
    QCOMPARE(win->PopupMenu1()->currentText(), QString());
    QVERIFY(win->bharmaa()->isChecked());
    QVERIFY(win->bmm()->isChecked());
    for (QRadioButton *b :
         {win->brgb(), win->bcmyk(), win->blineart(), win->binch(), win->bcm(), win->bpt(), win->bpi()})
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    QCOMPARE(win->PagePanel1()->currentIndex(), 0);
    QCOMPARE(win->pageShown(), 0);
    QVERIFY(win->Canvas1()->SuuntaOikealle);
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);
    QVERIFY(!win->GroupBoxMegapikselit()->isVisibleTo(win));
    // The maximum-ruling advice label already has text when the window opens.
    QCOMPARE(win->linjatiheysmaksimi()->text().isEmpty(), false);
}

// The hidden list widget must hold exactly the rows that mittavertailutaulukko::rows() gives, in
// the same order.
void TestForm::paperTableControl() {
    QListWidget *table = win->mittavertailutaulukko();
    const QStringList rows = mittavertailutaulukko::rows();
    QCOMPARE(table->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(table->item(i)->text(), rows[i]);
    QVERIFY(!table->isVisibleTo(win));
}

// Tries all four combinations of form (large and small) and page (0 and 1). In each one the four
// parked controls must stay invisible and lie left of the content area.
void TestForm::hiddenControlsNeverShown() {
    const QList<QWidget *> hidden = {win->StaticText9(), win->mitat(), win->mittavertailutaulukko(),
                                     win->bpi()};
    for (int form = 0; form < 2; ++form) {
        // The conditional expression picks MuutaPieneksi on the first pass and MuutaSuureksi on
        // the second.
        form ? win->MuutaSuureksi() : win->MuutaPieneksi();
        for (int page = 0; page < 2; ++page) {
            win->suoritaSivunVaihto(page);
            for (QWidget *w : hidden) {
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
                // Wholly left of the content area as well.
                QVERIFY(inWindow(win, w).right() < 0);
            }
        }
    }
    // Leaves the shared window on page 0 in the small form.
    win->suoritaSivunVaihto(0);
    win->MuutaPieneksi();
}

// Checking brgb unchecks bharmaa in the colour group but leaves the unit group's bmm checked. So
// the two groups are exclusive only within themselves.
void TestForm::radioGroups() {
    win->brgb()->setChecked(true);
    QVERIFY(!win->bharmaa()->isChecked());
    QVERIFY(win->bmm()->isChecked());
    win->bpi()->setChecked(true);
    QVERIFY(win->bmm()->isChecked()); // the pica button is in no group
    // Auto-exclusive turns off for a moment because Qt refuses setChecked(false) on the checked
    // button of an auto-exclusive set. It turns back on straight after the uncheck.
    win->bpi()->setAutoExclusive(false);
    win->bpi()->setChecked(false);
    win->bpi()->setAutoExclusive(true);
    // Checking bharmaa again restores the colour group's starting choice that brgb replaced.
    win->bharmaa()->setChecked(true);
    QVERIFY(!win->brgb()->isChecked());
}

// On page 0 the test clicks bcm and on page 1 it clicks bpt, 8 pixels in from the button's left
// edge at half its height. childAt must return the button itself, so that nothing from the page
// control is stacked above it there.
void TestForm::unitGroupClickableAbovePages() {
    // The unit group overlaps the page control's lower left corner; a click there reaches it.
    win->raise();
    win->activateWindow();
    for (int page = 0; page < 2; ++page) {
        win->suoritaSivunVaihto(page);
        QRadioButton *target = page == 0 ? win->bcm() : win->bpt();
        const QPoint at = target->mapTo(win, QPoint(8, target->height() / 2));
        QCOMPARE(win->childAt(at), target);
        QTest::mouseClick(win->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // QTRY_VERIFY waits, because the click reaches the button through the window handle's
        // event delivery.
        QTRY_VERIFY(target->isChecked());
        QVERIFY(!win->bmm()->isChecked());
        // A click in the unit group must not touch the colour group's choice.
        QVERIFY(win->bharmaa()->isChecked());
    }
    // Leaves page 0 and millimetres selected for the tests that follow.
    win->suoritaSivunVaihto(0);
    win->bmm()->setChecked(true);
}

// The scan-resolution field is read-only by default. Text set from code is kept as given, even
// four digits, while typed input is limited.
void TestForm::scanResolutionMask() {
    omaKentta *field = win->skandpi();
    QVERIFY(field->isReadOnly());
    // Text set by code stays as written, also beyond the three typed places.
    field->setText(QStringLiteral("1200"));
    QCOMPARE(field->text(), QStringLiteral("1200"));
    field->setText(QStringLiteral("300"));
    QCOMPARE(field->text(), QStringLiteral("300"));
    // Typing keeps to three digits.
    field->setReadOnly(false);
    field->clear();
    // Traced key by key: 1 and 2 are accepted, a is refused, 3 is accepted, the dot is refused,
    // and 4 and 5 are refused as a fourth and fifth digit. That leaves "123".
    QTest::keyClicks(field, QStringLiteral("12a3.45"));
    QCOMPARE(field->text(), QStringLiteral("123"));
    field->setText(QStringLiteral("1200"));
    QCOMPARE(field->text(), QStringLiteral("1200"));
    // Sets the field read-only again, as it opened.
    field->setReadOnly(true);
}

// Checks which fields the user may type in: the scan's pixel fields, dokkoko and skandpi are
// read-only, and the image's pixel fields and every print-size field are editable.
void TestForm::readOnlyFields() {
    for (omaKentta *f : {win->pikselia(0), win->pikselib(0), win->dokkoko(), win->skandpi()})
        QVERIFY2(f->isReadOnly(), qPrintable(f->objectName()));
    for (omaKentta *f : {win->pikselia(1), win->pikselib(1), win->cma(), win->cmb(), win->cmc(), win->cmd(),
                         win->cme(), win->cmf()})
        QVERIFY2(!f->isReadOnly(), qPrintable(f->objectName()));
    QVERIFY(win->savymaara()->isReadOnly());
    // Typing into the scan's pixel width is refused, into the image's accepted.
    win->pikselia(0)->clear();
    QTest::keyClicks(win->pikselia(0), QStringLiteral("12"));
    QCOMPARE(win->pikselia(0)->text(), QString());
    win->pikselia(1)->clear();
    QTest::keyClicks(win->pikselia(1), QStringLiteral("12"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("12"));
    win->pikselia(1)->clear();
}

// The large form shows the grey-levels group and the printer-resolution advice. The small form
// hides them and places StaticText18 and lehtilaatu 10 pixels lower, at 319 and 337 instead of 309
// and 327.
void TestForm::windowForms() {
    win->MuutaSuureksi();
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::LargeHeight);
    QCOMPARE(win->centralWidget()->width(), ZuzivuvWin::DesignedWidth);
    QVERIFY(win->GroupBox3()->isVisibleTo(win));
    QVERIFY(win->tulostinresminimi()->isVisibleTo(win));
    QCOMPARE(inWindow(win, win->StaticText18()).top(), 309);
    QCOMPARE(inWindow(win, win->lehtilaatu()).top(), 327);
    // The central widget's geometry is in window coordinates, so bottom + 1 is its lower edge. The
    // window must end exactly there in either form.
    QCOMPARE(win->height(), win->centralWidget()->geometry().bottom() + 1);
    // The grey-levels group lies wholly inside the large content area.
    QVERIFY(inWindow(win, win->GroupBox3()).bottom() < ZuzivuvWin::LargeHeight);

    win->MuutaPieneksi();
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::SmallHeight);
    QVERIFY(!win->GroupBox3()->isVisibleTo(win));
    QVERIFY(!win->tulostinresminimi()->isVisibleTo(win));
    QCOMPARE(inWindow(win, win->StaticText18()).top(), 319);
    QCOMPARE(inWindow(win, win->lehtilaatu()).top(), 337);
    QCOMPARE(inWindow(win, win->StaticText18()).left(), 346);
    QCOMPARE(win->height(), win->centralWidget()->geometry().bottom() + 1);
    // The screening group ends 25 above the small form's bottom edge.
    QCOMPARE(inWindow(win, win->GroupBox2()).bottom() + 1, ZuzivuvWin::SmallHeight - 25);
    // Twice the same form changes nothing.
    win->MuutaPieneksi();
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::SmallHeight);
    QCOMPARE(inWindow(win, win->lehtilaatu()).top(), 337);
}

// The title comes from the text functions. The window offers close and minimize buttons but no
// maximize or fullscreen button.
void TestForm::windowSettings() {
    QCOMPARE(win->windowTitle(), kieliversiot::kIkkunaKalvenmitta());
    const Qt::WindowFlags flags = win->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
    // The user cannot resize the window; only code changes its height.
    QCOMPARE(win->minimumSize(), win->maximumSize());
    QVERIFY(win->menuBar());
}

// The toolbar cannot be moved or floated, and it offers no context menu. Because createPopupMenu
// returns nullptr, the main window has no menu for toggling the toolbar either.
void TestForm::toolbarCannotBeHidden() {
    Toolbar1 *bar = win->Toolbar11();
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(static_cast<QMainWindow *>(win)->createPopupMenu(), nullptr);
    QCOMPARE(win->contextMenuPolicy(), Qt::NoContextMenu);
}

// The selector has two segments of 189 pixels each, so its width is at least 378. It starts at
// (30, 54) in the content area.
void TestForm::pageSelector() {
    SegmentedControl *selector = win->SegmentedControl1();
    QCOMPARE(selector->segmentCount(), 2);
    QCOMPARE(selector->segmentTitle(0), kieliversiot::kOriginaaliPaperi());
    QCOMPARE(selector->segmentTitle(1), kieliversiot::kOriginaaliDigitaalinen());
    QCOMPARE(selector->segmentWidth(0), 189);
    QCOMPARE(selector->segmentWidth(1), 189);
    QCOMPARE(inWindow(win, selector).topLeft(), QPoint(30, 54));
    QVERIFY(selector->width() >= 378);
    // The page switch shows the page; the page control reports it.
    QSignalSpy changed(win->PagePanel1(), &QStackedWidget::currentChanged);
    // The screening group sits outside the pages, which is why skandpi is still visible on page 1
    // while cma, a page-0 field, is not.
    win->suoritaSivunVaihto(1);
    QCOMPARE(win->pageShown(), 1);
    QVERIFY(win->cme()->isVisible());
    QVERIFY(!win->cma()->isVisible());
    QVERIFY(win->skandpi()->isVisible()); // the screening group shows on both pages
    // Page 5 does not exist. The switch ignores it and the page stays at 1.
    win->suoritaSivunVaihto(5);
    QCOMPARE(win->pageShown(), 1);
    win->suoritaSivunVaihto(0);
    QCOMPARE(win->pageShown(), 0);
    // Two changes were recorded, 0 to 1 and 1 to 0. The ignored request for page 5 emitted
    // nothing; this count assumes the test started on page 0.
    QCOMPARE(changed.size(), 2);
}

// Tab moves from each print-size field to its partner, from cma to cmb and from cmc to cmd. The
// arrow canvas takes no focus at all, so it is never a tab stop.
void TestForm::tabOrder() {
    QCOMPARE(nextTabStop(win->cma()), win->cmb());
    QCOMPARE(nextTabStop(win->cmc()), win->cmd());
    // Inside the megapixel group: second term, first term, count, presets.
    QCOMPARE(nextTabStop(win->TextFieldKuvasuhde2()), win->TextFieldKuvasuhde1());
    QCOMPARE(nextTabStop(win->TextFieldKuvasuhde1()), win->TextFieldMegapikselit());
    QCOMPARE(nextTabStop(win->TextFieldMegapikselit()), win->PopupMenu1());
    QCOMPARE(win->Canvas1()->focusPolicy(), Qt::NoFocus);
}

// claimKukatekee succeeds when the token is empty or already holds the same name, and fails while
// another name holds it. Traced: cleared, then "cma" succeeds, "cma" succeeds again, "cmb" fails,
// and the token still reads "cma" until it is released.
void TestForm::guardAndFocusHelpers() {
    win->kukatekee.clear();
    QVERIFY(win->claimKukatekee(QStringLiteral("cma")));
    QVERIFY(win->claimKukatekee(QStringLiteral("cma")));
    QVERIFY(!win->claimKukatekee(QStringLiteral("cmb")));
    QCOMPARE(win->kukatekee, QStringLiteral("cma"));
    win->releaseKukatekee();
    QVERIFY(win->kukatekee.isEmpty());
    QVERIFY(win->claimKukatekee(QStringLiteral("Suursuhde")));
    win->releaseKukatekee();

    // The window is made active so that focusWidget reports focus inside it. windowTakesFocus must
    // record "ikkuna" as the focus owner and move focus to the window's focus holder, away from
    // cmc.
    QApplication::setActiveWindow(win);
    win->cmc()->setFocus();
    win->windowTakesFocus();
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    // QTRY_COMPARE waits, because the focus change may arrive after windowTakesFocus returns.
    QTRY_COMPARE(QApplication::focusWidget(), win->focusHolder());
    QVERIFY(!win->cmc()->hasFocus());
}

// The window events the class answers, and some that it leaves to Qt.
void TestForm::windowEvents_data() {
    // Ten event names the window handles and seven it leaves to Qt. Each row gives the answer
    // IsEventImplemented must return.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("handled");
    for (const char *name : {"Activate", "AddMenuHandlers", "Close", "CreateControls", "DropObject",
                             "EnableMenuItems", "KeyDown", "Layout", "Moved", "Open"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name :
         {"CancelClose", "Deactivate", "Resized", "Resizing", "Paint", "KeyUp", "MouseDown"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

// The check is a static lookup by event name and needs no window state.
void TestForm::windowEvents() {
    QFETCH(QString, event);
    QFETCH(bool, handled);
    QCOMPARE(ZuzivuvWin::IsEventImplemented(event), handled);
}

// Labels are black on the light window of a light colour scheme; a window built under a dark
// scheme shows them in the scheme's light text colour, while the fields stay black on white.
void TestForm::labelTextReadableInEitherScheme() {
    // Collects every registered control that is a QLabel, OtsikkoSize headings included; there are
    // 33 of them on the window.
    const auto labelsOf = [](ZuzivuvWin *w) {
        QList<QLabel *> labels;
        for (const auto &control : w->controls())
            if (auto *label = qobject_cast<QLabel *>(control.widget))
                labels << label;
        return labels;
    };
    // Compares HSL lightness on its 0 to 255 scale. The dark palette's text grey, 235, against its
    // window grey, 40, differs by 195, well above the 128 required.
    const auto contrast = [](const QColor &a, const QColor &b) {
        return qAbs(a.toHsl().lightness() - b.toHsl().lightness());
    };
    const QList<QLabel *> lightLabels = labelsOf(win);
    QCOMPARE(lightLabels.size(), 33);
    // Under the light application palette, label text must be exactly black.
    for (QLabel *label : lightLabels)
        QVERIFY2(label->palette().color(QPalette::WindowText) == QColor(Qt::black),
                 qPrintable(label->objectName()));

    // Deletes the window and flushes deferred deletions, so that no object of the old window
    // lingers before instance() is asked to build a new one.
    delete win;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    // The dark palette is set for the whole application before the window is rebuilt, so the new
    // window is built under it.
    QApplication::setPalette(dark);
    win = ZuzivuvWin::instance();
    for (QLabel *label : labelsOf(win)) {
        const QPalette p = label->palette();
        QVERIFY2(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)) >= 128,
                 qPrintable(label->objectName()));
    }
    // The static_cast gives the braced list the single type QLineEdit*, because cma returns
    // omaKentta* and TextFieldMegapikselit returns QLineEdit*.
    for (QLineEdit *field : {static_cast<QLineEdit *>(win->cma()), win->TextFieldMegapikselit()}) {
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // Restores the light palette and builds the window once more, leaving win pointing at a live,
    // exposed window.
    delete win;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setPalette(light);
    win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

// Q_OBJECT is declared in this .cpp file, so the moc output has to be included here. QTEST_MAIN
// supplies main and runs the TestForm slots.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
