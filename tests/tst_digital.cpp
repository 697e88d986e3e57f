// The "Digital Originals" page: the megapixel group behind its disclosure arrow, the aspect-ratio
// presets and the print-size fields.

#include <QtTest>

#include "app/SuuntaKangas.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "platform/SegmentedControl.h"
#include "support/imagefixtures.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <limits>
#include <tuple>

namespace {

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

const QStringList presets = {"4:3", "3:2", "5:4", "5:3", "14:9", "16:10", "16:9", "2:1", "1:1", "11:5"};

} // namespace

class TestDigital : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arrowOpensAndClosesGroup();
    void megapixelsGivePixelSides_data();
    void megapixelsGivePixelSides();
    void incompleteInputsChangeNothing_data();
    void incompleteInputsChangeNothing();
    void impossibleSidesWriteNothing_data();
    void impossibleSidesWriteNothing();
    void impossibleSidesCalledDirectly();
    void negativeTermsGiveARealRatio();
    void presetFillsTerms_data();
    void presetFillsTerms();
    void presetRecomputesWithCount();
    void clearedPresetDoesNothing();
    void emptyingTheGroup();
    void foldingTheGroup();
    void printSizeFieldsFollowFocus();

    // The print sizes: what the print-size methods (sentitDigistaVasen, sentitDigistaOikea and
    // pikselitDigi) write when the page's handlers call them.
    void printSizesAfterMegapixels();
    void printSizesTypedIntoFields();
    void printSizeMasksPerUnit_data();
    void printSizeMasksPerUnit();
    void printSizesWrittenByTheProgramStayOut();
    void undoAndRedoAreThePersonsEdits_data();
    void undoAndRedoAreThePersonsEdits();

private:
    void showDigitalPage();
    void clickArrow();
    void openGroup();
    static void type(QLineEdit *field, const QString &text);

    ZuzivuvWin *win = nullptr;
};

void TestDigital::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// A fresh window for every test, opened without stored settings.
void TestDigital::init() {
    QFile::remove(platform::preferencesFilePath());
    win = ZuzivuvWin::instance();
    QVERIFY(win);
    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win));
    showDigitalPage();
}

void TestDigital::cleanup() {
    delete win;
    win = nullptr;
}

// The digital page as its segment shows it.
void TestDigital::showDigitalPage() {
    win->SegmentedControl1()->setSelectedSegment(1);
    win->suoritaSivunVaihto(1);
    QCOMPARE(win->pageShown(), 1);
}

// A click on the arrow where the person sees it.
void TestDigital::clickArrow() {
    SuuntaKangas *arrow = win->Canvas1();
    const QPoint at = arrow->mapTo(win, arrow->rect().center());
    QCOMPARE(win->childAt(at), arrow);
    QTest::mouseClick(win->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void TestDigital::openGroup() {
    clickArrow();
    QVERIFY(!win->GroupBoxMegapikselit()->isHidden());
}

// Types over the field's whole text.
void TestDigital::type(QLineEdit *field, const QString &text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void TestDigital::arrowOpensAndClosesGroup() {
    QGroupBox *group = win->GroupBoxMegapikselit();
    QVERIFY(group->isHidden());
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);
    win->missafocus = QStringLiteral("pikselia");

    clickArrow();
    QVERIFY(group->isVisible());
    QCOMPARE(win->Canvas1()->MikaSuunta(), 2);
    QVERIFY(win->TextFieldMegapikselit()->isVisible());
    QVERIFY(win->PopupMenu1()->isVisible());

    clickArrow();
    QVERIFY(group->isHidden());
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);

    // The arrow leaves the focus token alone.
    QCOMPARE(win->missafocus, QStringLiteral("pikselia"));
}

void TestDigital::megapixelsGivePixelSides_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("12 MP 4:3") << "12"
                               << "4"
                               << "3"
                               << "4000"
                               << "3000";
    QTest::newRow("12 MP 16:9, rounded") << "12"
                                         << "16"
                                         << "9"
                                         << "4619"
                                         << "2598";
    QTest::newRow("24 MP 3:2") << "24"
                               << "3"
                               << "2"
                               << "6000"
                               << "4000";
    QTest::newRow("2.0736 MP 16:9") << "2.0736"
                                    << "16"
                                    << "9"
                                    << "1920"
                                    << "1080";
    QTest::newRow("1 MP 1:1") << "1"
                              << "1"
                              << "1"
                              << "1000"
                              << "1000";
    QTest::newRow("portrait 3:4") << "12"
                                  << "3"
                                  << "4"
                                  << "3000"
                                  << "4000";
    QTest::newRow("no pixels") << "0"
                               << "4"
                               << "3"
                               << "0"
                               << "0";
    QTest::newRow("count that is no number") << "many"
                                             << "4"
                                             << "3"
                                             << "0"
                                             << "0";
}

void TestDigital::megapixelsGivePixelSides() {
    QFETCH(QString, count);
    QFETCH(QString, first);
    QFETCH(QString, second);
    openGroup();
    const QString scannedWidth = win->pikselia(0)->text();
    const QString scannedHeight = win->pikselib(0)->text();
    type(win->TextFieldMegapikselit(), count);
    type(win->TextFieldKuvasuhde1(), first);
    type(win->TextFieldKuvasuhde2(), second);
    QTEST(win->pikselia(1)->text(), "width");
    QTEST(win->pikselib(1)->text(), "height");
    // The scanned page's pixel fields are not the group's business.
    QCOMPARE(win->pikselia(0)->text(), scannedWidth);
    QCOMPARE(win->pikselib(0)->text(), scannedHeight);

    // Typing in another order ends the same.
    win->pikselia(1)->clear();
    win->pikselib(1)->clear();
    win->tyhjennaMegapikselikentat();
    type(win->TextFieldKuvasuhde2(), second);
    type(win->TextFieldKuvasuhde1(), first);
    type(win->TextFieldMegapikselit(), count);
    QTEST(win->pikselia(1)->text(), "width");
    QTEST(win->pikselib(1)->text(), "height");
}

void TestDigital::incompleteInputsChangeNothing_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("no count") << ""
                              << "4"
                              << "3";
    QTest::newRow("no width term") << "12"
                                   << ""
                                   << "3";
    QTest::newRow("no height term") << "12"
                                    << "4"
                                    << "";
    QTest::newRow("only a count") << "12"
                                  << ""
                                  << "";
}

void TestDigital::incompleteInputsChangeNothing() {
    QFETCH(QString, count);
    QFETCH(QString, first);
    QFETCH(QString, second);
    openGroup();
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");
    type(win->TextFieldMegapikselit(), count);
    type(win->TextFieldKuvasuhde1(), first);
    type(win->TextFieldKuvasuhde2(), second);
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));
}

// A ratio of the terms that is not above 0, or a negative count, gives no real sides: nothing is
// written, not even the print size.
void TestDigital::impossibleSidesWriteNothing_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("width term 0") << "12"
                                  << "0"
                                  << "3";
    QTest::newRow("height term 0") << "12"
                                   << "4"
                                   << "0";
    QTest::newRow("both terms 0") << "12"
                                  << "0"
                                  << "0";
    QTest::newRow("term that is no number") << "12"
                                            << "x"
                                            << "3";
    QTest::newRow("negative term") << "12"
                                   << "-4"
                                   << "3";
    QTest::newRow("negative height term") << "12"
                                          << "4"
                                          << "-3";
    QTest::newRow("negative count") << "-12"
                                    << "4"
                                    << "3";
}

void TestDigital::impossibleSidesWriteNothing() {
    QFETCH(QString, count);
    QFETCH(QString, first);
    QFETCH(QString, second);
    openGroup();
    // With no resolution a recomputed print size would be emptied.
    win->skandpi()->setText(QString());
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");
    win->cme()->setText("54.19");
    win->cmf()->setText("40.64");
    // Set from code: the sign and exponent are no concern of these checks.
    win->TextFieldMegapikselit()->setText(count);
    win->TextFieldKuvasuhde1()->setText(first);
    win->TextFieldKuvasuhde2()->setText(second);
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));
    QCOMPARE(win->cme()->text(), QStringLiteral("54.19"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("40.64"));
}

void TestDigital::impossibleSidesCalledDirectly() {
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto &[count, first, second] : {std::tuple{12.0, 0.0, 3.0},
                                               {12.0, 4.0, -3.0},
                                               {-1.0, 4.0, 3.0},
                                               {nan, 4.0, 3.0},
                                               {12.0, nan, 3.0},
                                               {inf, 4.0, 3.0},
                                               {12.0, inf, 3.0},
                                               {1e300, 1e300, 1e-300}}) {
        win->SivujenKoot(count, first, second);
        QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
        QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));
    }
}

// Only the ratio of the terms counts: -3 : -4 is the portrait 3 : 4, print size included.
void TestDigital::negativeTermsGiveARealRatio() {
    openGroup();
    win->skandpi()->setText("300");
    // Set from code: a person cannot type the sign.
    win->TextFieldMegapikselit()->setText("12");
    win->TextFieldKuvasuhde1()->setText("-3");
    win->TextFieldKuvasuhde2()->setText("-4");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("4000"));
    QCOMPARE(win->cme()->text(), QStringLiteral("254"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("338.67"));
}

void TestDigital::presetFillsTerms_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (int row = 0; row < presets.size(); ++row) {
        const QStringList terms = presets[row].split(':');
        QTest::newRow(qPrintable(presets[row])) << row << terms[0] << terms[1];
    }
}

// Without a count a preset only fills the two terms.
void TestDigital::presetFillsTerms() {
    QFETCH(int, row);
    openGroup();
    QCOMPARE(win->PopupMenu1()->itemText(row), presets[row]);
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");
    win->PopupMenu1()->setCurrentIndex(row);
    QTEST(win->TextFieldKuvasuhde1()->text(), "first");
    QTEST(win->TextFieldKuvasuhde2()->text(), "second");
    QCOMPARE(win->TextFieldMegapikselit()->text(), QString());
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));
}

void TestDigital::presetRecomputesWithCount() {
    openGroup();
    type(win->TextFieldMegapikselit(), "12");
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("4:3"));
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QStringLiteral("4"));
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QStringLiteral("3"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("3000"));

    // The width term is written first and recomputes with the old height term (16:3), then the
    // height term decides.
    QSignalSpy widths(win->pikselia(1), &QLineEdit::textChanged);
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("16:9"));
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QStringLiteral("16"));
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QStringLiteral("9"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4619"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2598"));
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths.at(0).at(0).toString(), QStringLiteral("8000"));

    // A typed term after a preset recomputes too.
    type(win->TextFieldKuvasuhde2(), "12");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("3000"));
}

void TestDigital::clearedPresetDoesNothing() {
    openGroup();
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("3:2"));
    win->TextFieldKuvasuhde1()->setText("7");
    win->PopupMenu1()->setCurrentIndex(-1);
    QCOMPARE(win->PopupMenu1()->currentIndex(), -1);
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QStringLiteral("7"));
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QStringLiteral("2"));
    // Out-of-range rows never come from the list, but reach nothing either.
    win->PopupMenu1_SelectionChanged(win->PopupMenu1(), presets.size());
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QStringLiteral("7"));
}

void TestDigital::emptyingTheGroup() {
    openGroup();
    type(win->TextFieldMegapikselit(), "12");
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("4:3"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4000"));

    win->tyhjennaMegapikselikentat();
    QCOMPARE(win->TextFieldMegapikselit()->text(), QString());
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QString());
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QString());
    QCOMPARE(win->PopupMenu1()->currentIndex(), -1);
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("3000"));
    // Emptying does not fold the group.
    QVERIFY(!win->GroupBoxMegapikselit()->isHidden());
}

void TestDigital::foldingTheGroup() {
    PaintCounter paints;
    win->Canvas1()->installEventFilter(&paints);
    QTest::qWait(0);

    // A folded arrow stays as it is and is not drawn again.
    paints.count = 0;
    win->MegapikselitPoisNakyvista();
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);
    QVERIFY(win->GroupBoxMegapikselit()->isHidden());
    QCOMPARE(paints.count, 0);

    // An open group folds, and the arrow is drawn pointing right at once.
    openGroup();
    type(win->TextFieldMegapikselit(), "12");
    paints.count = 0;
    win->MegapikselitPoisNakyvista();
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);
    QVERIFY(win->GroupBoxMegapikselit()->isHidden());
    QVERIFY(paints.count > 0);
    // Folding keeps the inputs.
    QCOMPARE(win->TextFieldMegapikselit()->text(), QStringLiteral("12"));

    // The next click opens it again.
    clickArrow();
    QVERIFY(!win->GroupBoxMegapikselit()->isHidden());
    QCOMPARE(win->Canvas1()->MikaSuunta(), 2);
}

// The print-size fields record the focus; a print size written while another field holds the
// focus token, or on the scanned page, does not turn into pixels.
void TestDigital::printSizeFieldsFollowFocus() {
    emit win->cme()->GotFocus();
    QCOMPARE(win->missafocus, QStringLiteral("cme"));
    emit win->cmf()->GotFocus();
    QCOMPARE(win->missafocus, QStringLiteral("cmf"));

    win->skandpi()->setText("300");
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");

    win->missafocus = QStringLiteral("pikselia");
    win->cme()->setText("254");
    win->cmf()->setText("169.33");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));

    win->SegmentedControl1()->setSelectedSegment(0);
    win->suoritaSivunVaihto(0);
    win->missafocus = QStringLiteral("cme");
    win->cme()->setText("100");
    win->missafocus = QStringLiteral("cmf");
    win->cmf()->setText("100");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("640"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("480"));
}

// Megapixels give the print size at the image resolution, the height first.
void TestDigital::printSizesAfterMegapixels() {
    QVERIFY(win->bmm()->isChecked());
    win->skandpi()->setText("300");
    QStringList order;
    connect(win->cme(), &QLineEdit::textChanged, this, [&order] { order << "cme"; });
    connect(win->cmf(), &QLineEdit::textChanged, this, [&order] { order << "cmf"; });

    openGroup();
    type(win->TextFieldMegapikselit(), "12");
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("4:3"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("4000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->cme()->text(), QStringLiteral("338.67"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("254"));
    QCOMPARE(order, QStringList({"cmf", "cme"}));

    // Without a resolution the print size is emptied.
    win->skandpi()->setText(QString());
    win->TextFieldMegapikselit()->setText("24");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("5657"));
    QCOMPARE(win->cme()->text(), QString());
    QCOMPARE(win->cmf()->text(), QString());
}

// A typed print size gives the pixels (pikselitDigi), which do not turn back into a print size.
void TestDigital::printSizesTypedIntoFields() {
    win->bcm()->setChecked(true);
    win->skandpi()->setText("300");

    emit win->cme()->GotFocus();
    type(win->cme(), "25.41");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3001"));
    QCOMPARE(win->cme()->text(), QStringLiteral("25.41"));

    emit win->cmf()->GotFocus();
    type(win->cmf(), "16.933");
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2000"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("16.933"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3001"));
}

void TestDigital::printSizeMasksPerUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedWidth");
    QTest::addColumn<QString>("pixelsFromTyped");
    auto row = [](const char *unit, const char *width, const char *height, const char *typedWidth) {
        QTest::newRow(unit) << QString::fromLatin1(unit) << QString::fromLatin1(width)
                            << QString::fromLatin1(height) << QString::fromLatin1(typedWidth)
                            << QStringLiteral("1500");
    };
    row("bmm", "254", "169.33", "127");
    row("bcm", "25.4", "16.933", "12.7");
    row("binch", "10", "6.6667", "5");
    row("bpt", "720", "480", "360");
}

// Pixels typed on the digital page give the print size under the unit's mask; a print size typed
// gives pixels; neither flows back into the field that was typed.
void TestDigital::printSizeMasksPerUnit() {
    QFETCH(QString, unit);
    auto *button = qobject_cast<QRadioButton *>(win->controlByName(unit));
    QVERIFY(button);
    button->setChecked(true);
    win->skandpi()->setText("300");
    type(win->pikselia(1), "3000");
    QCOMPARE(win->missafocus, QStringLiteral("pikselia"));
    type(win->pikselib(1), "2000");
    QCOMPARE(win->missafocus, QStringLiteral("pikselib"));
    QTEST(win->cme()->text(), "width");
    QTEST(win->cmf()->text(), "height");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2000"));

    QFETCH(QString, typedWidth);
    type(win->cme(), typedWidth);
    QCOMPARE(win->missafocus, QStringLiteral("cme"));
    QTEST(win->pikselia(1)->text(), "pixelsFromTyped");
    QCOMPARE(win->cme()->text(), typedWidth);
    QTEST(win->cmf()->text(), "height");
}

// After a print width was typed the focus token still names its field while the user goes on to
// other inputs; the print sizes that the program then writes never turn back into pixels.
void TestDigital::printSizesWrittenByTheProgramStayOut() {
    // The digital page as a click on its segment leaves it: the resolution can be typed.
    win->SegmentedControl1_Action(win->SegmentedControl1(), 1);
    QVERIFY(!win->skandpi()->isReadOnly());
    type(win->skandpi(), "300");
    type(win->pikselia(1), "3000");
    type(win->pikselib(1), "2000");
    type(win->cme(), "200");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("2362"));
    QCOMPARE(win->missafocus, QStringLiteral("cme"));

    // Entering the resolution field again empties it and the print sizes: the pixels stay.
    type(win->skandpi(), "600");
    QCOMPARE(win->missafocus, QStringLiteral("cme"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("2362"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2000"));
    QCOMPARE(win->cme()->text(), QStringLiteral("99.99"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("84.67"));

    // Megapixels in points at a resolution where the rounded print width would give another
    // pixel count (1155 px at 999 ppi is 83.2 pt, which is 1154 px).
    win->bpt()->setChecked(true);
    type(win->skandpi(), "999");
    type(win->cme(), "10");
    openGroup();
    type(win->TextFieldMegapikselit(), "1");
    win->PopupMenu1()->setCurrentIndex(presets.indexOf("4:3"));
    QCOMPARE(win->missafocus, QStringLiteral("cme"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("1155"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("866"));
    QCOMPARE(win->cme()->text(), QStringLiteral("83.2"));

    // Typing in the field itself still counts.
    type(win->cme(), "72");
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("999"));
}

void TestDigital::undoAndRedoAreThePersonsEdits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dropped");       // the print size that the drop wrote
    QTest::addColumn<QString>("droppedPixels"); // the pixel side that the drop wrote
    QTest::newRow("print width") << "cme"
                                 << "254"
                                 << "3000";
    QTest::newRow("print height") << "cmf"
                                  << "169.33"
                                  << "2000";
}

// Undo and redo in a print-size field are the person's edits as much as typing: the pixels follow
// the text they bring back. Texts the program writes never count, however the field got them.
void TestDigital::undoAndRedoAreThePersonsEdits() {
    QFETCH(QString, field);
    QFETCH(QString, dropped);
    QFETCH(QString, droppedPixels);
    auto *printSize = qobject_cast<QLineEdit *>(win->controlByName(field));
    QVERIFY(printSize);
    QLineEdit *pixelSide = field == QLatin1String("cme") ? win->pikselia(1) : win->pikselib(1);
    const QString typed = QStringLiteral("1181"); // 100 mm at 300 ppi

    win->SegmentedControl1_Action(win->SegmentedControl1(), 1);
    type(win->skandpi(), "300");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath("photo.png");
    QVERIFY(fixtures::writeFile(photo, fixtures::qtImage("png", QSize(3000, 2000))));
    win->Event_DropObject({photo}, Qt::CopyAction);
    QCOMPARE(pixelSide->text(), droppedPixels);
    QCOMPARE(printSize->text(), dropped);

    type(printSize, "100");
    QCOMPARE(win->missafocus, field);
    QCOMPARE(pixelSide->text(), typed);

    QTest::keyClick(printSize, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(printSize->text(), dropped);
    QCOMPARE(pixelSide->text(), droppedPixels);

    QTest::keyClick(printSize, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(printSize->text(), QStringLiteral("100"));
    QCOMPARE(pixelSide->text(), typed);

    // The same through the field's own undo and redo, as its context menu gives them.
    printSize->undo();
    QCOMPARE(pixelSide->text(), droppedPixels);
    printSize->redo();
    QCOMPARE(pixelSide->text(), typed);

    // A text the program writes while the field still holds the focus token stays out, also
    // right after an undo.
    printSize->undo();
    QCOMPARE(pixelSide->text(), droppedPixels);
    printSize->setText("50");
    QCOMPARE(pixelSide->text(), droppedPixels);
    QCOMPARE(win->missafocus, field);
}

QTEST_MAIN(TestDigital)
#include "tst_digital.moc"
