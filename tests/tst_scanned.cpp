// The "Scanned Originals" page at work: typing original and enlarged sizes, picking paper sizes and
// scales, the scale worked back from an enlarged side, the pixel counts of the scan and the
// document size, and the re-entry guard that keeps nested changes from recomputing what their
// caller is computing.

#include <QtTest>

#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Types `text` over the field's whole text, key by key, as a person does.
void type(QLineEdit *field, const QString &text) {
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// The field loses the keyboard focus (the scale is worked back then).
void leave(omaKentta *field) {
    emit field->LostFocus();
}

void click(QRadioButton *button) {
    if (!button->isChecked())
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
}

int scaleRow(QComboBox *list, const QString &text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text)
            return i;
    return -1;
}

} // namespace

class TestScanned : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingOriginalSize_data();
    void typingOriginalSize();
    void zeroOriginalSideIsEmptied_data();
    void zeroOriginalSideIsEmptied();
    void pickingOriginalPaper_data();
    void pickingOriginalPaper();
    void pickingAnotherOriginalPaperKeepsIt();
    void pickingEmptyRowChangesNothing_data();
    void pickingEmptyRowChangesNothing();
    void pickingEnlargedPaper_data();
    void pickingEnlargedPaper();
    void pickingScale_data();
    void pickingScale();
    void enlargedSideKeepsProportions_data();
    void enlargedSideKeepsProportions();
    void typedEnlargedSideStaysAsTyped_data();
    void typedEnlargedSideStaysAsTyped();
    void enteringTheOtherSideKeepsTheTypedOne_data();
    void enteringTheOtherSideKeepsTheTypedOne();
    void zeroOriginalLeavesOtherSide_data();
    void zeroOriginalLeavesOtherSide();
    void scaleWorkedBack_data();
    void scaleWorkedBack();
    void ownScaleRow();
    void noScaleWithoutFinitePercentage_data();
    void noScaleWithoutFinitePercentage();
    void documentSize_data();
    void documentSize();
    void digitalPixelFields_data();
    void digitalPixelFields();
    void fieldsRecordTheirFocus_data();
    void fieldsRecordTheirFocus();

private:
    void useUnit(const QString &code);
    QRadioButton *unitButton(const QString &code) const;
    omaKentta *field(const QString &name) const;

    ZuzivuvWin *win = nullptr;
};

void TestScanned::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Every test starts from a newly opened window on the scanned page, in millimetres.
void TestScanned::init() {
    win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowActive(win));
    QCoreApplication::processEvents();
    win->suoritaSivunVaihto(0);
    click(win->bmm());
    win->mikamitta = QStringLiteral("bmm");
    QVERIFY(win->kukatekee.isEmpty());
}

// Every computation leaves the guard free.
void TestScanned::cleanup() {
    if (!win)
        return;
    QVERIFY2(win->kukatekee.isEmpty(), qPrintable(win->kukatekee));
    delete win;
    win = nullptr;
}

QRadioButton *TestScanned::unitButton(const QString &code) const {
    return qobject_cast<QRadioButton *>(win->controlByName(code));
}

void TestScanned::useUnit(const QString &code) {
    click(unitButton(code));
}

omaKentta *TestScanned::field(const QString &name) const {
    if (name.endsWith(QLatin1String("(0)")) || name.endsWith(QLatin1String("(1)")))
        return qobject_cast<omaKentta *>(
            win->controlByNameIndex(name.left(name.size() - 3), name.at(name.size() - 2).digitValue()));
    return qobject_cast<omaKentta *>(win->controlByName(name));
}

void TestScanned::typingOriginalSize_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedWidth");
    QTest::addColumn<int>("originalRow");
    QTest::addColumn<int>("enlargedRow");
    QTest::addColumn<QString>("pixelWidth");
    QTest::addColumn<QString>("pixelHeight");

    // clang-format off
    QTest::newRow("A4 in mm") << "bmm" << "297" << "210" << 4 << 4 << "2480" << "3508";
    QTest::newRow("A4 landscape in cm") << "bcm" << "21" << "29.7" << 4 << 4 << "3508" << "2480";
    QTest::newRow("A4 in inches") << "binch" << "11.69" << "8.27" << 4 << 4 << "2481" << "3507";
    QTest::newRow("A4 in points") << "bpt" << "842" << "595" << 4 << 4 << "2479" << "3508";
    QTest::newRow("B0 landscape in mm") << "bmm" << "1000" << "1414" << 11 << 11 << "16701" << "11811";
    QTest::newRow("no paper size") << "bmm" << "100" << "100" << 29 << 22 << "1181" << "1181";
    QTest::newRow("mm numbers in cm") << "bcm" << "297" << "210" << 29 << 22 << "24803" << "35079";
    // clang-format on
}

// Typing an original side recognises the original paper, enlarges it at the selected scale (100),
// recognises the enlarged paper and counts the scan's pixels.
void TestScanned::typingOriginalSize() {
    QFETCH(QString, unit);
    QFETCH(QString, height);
    QFETCH(QString, typedWidth);
    QFETCH(int, originalRow);
    QFETCH(int, enlargedRow);
    QFETCH(QString, pixelWidth);
    QFETCH(QString, pixelHeight);

    useUnit(unit);
    win->skandpi()->setText(QStringLiteral("300"));
    win->cmb()->setText(height);
    type(win->cma(), typedWidth);

    QCOMPARE(win->origkoko()->currentIndex(), originalRow);
    QCOMPARE(win->cma()->text(), typedWidth);
    QCOMPARE(win->cmb()->text(), height);
    QCOMPARE(win->cmc()->text(), typedWidth);
    QCOMPARE(win->cmd()->text(), height);
    QCOMPARE(win->suurkoko()->currentIndex(), enlargedRow);
    QCOMPARE(win->pikselia(0)->text(), pixelWidth);
    QCOMPARE(win->pikselib(0)->text(), pixelHeight);
}

void TestScanned::zeroOriginalSideIsEmptied_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("enlarged");

    // clang-format off
    QTest::newRow("width 0") << "cma" << "0" << "" << "0";
    QTest::newRow("height 0") << "cmb" << "0" << "" << "0";
    QTest::newRow("width 0.5") << "cma" << "0.5" << "0.5" << "0.5";
    QTest::newRow("height 00") << "cmb" << "00" << "00" << "0";
    QTest::newRow("width 0.0") << "cma" << "0.0" << "0.0" << "0";
    // clang-format on
}

// An original side of exactly "0" is emptied once the computations are done; other texts of zero
// stay as they are.
void TestScanned::zeroOriginalSideIsEmptied() {
    QFETCH(QString, side);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, enlarged);

    win->cma()->setText(QStringLiteral("210"));
    win->cmb()->setText(QStringLiteral("297"));
    field(side)->setText(written);

    QCOMPARE(field(side)->text(), shown);
    QCOMPARE((side == QLatin1String("cma") ? win->cmc() : win->cmd())->text(), enlarged);
    QCOMPARE(win->origkoko()->currentIndex(), 29);
    QCOMPARE(win->suurkoko()->currentIndex(), 22);
}

void TestScanned::pickingOriginalPaper_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("enlargedRow");
    QTest::addColumn<QString>("pixelWidth");
    QTest::addColumn<QString>("pixelHeight");

    // clang-format off
    QTest::newRow("A4 in cm") << "bcm" << 4 << "21" << "29.7" << 4 << "2480" << "3508";
    QTest::newRow("A4 in mm") << "bmm" << 4 << "210" << "297" << 4 << "2480" << "3508";
    QTest::newRow("A4 in inches") << "binch" << 4 << "8.27" << "11.69" << 4 << "2481" << "3507";
    QTest::newRow("A4 in points") << "bpt" << 4 << "595" << "842" << 4 << "2479" << "3508";
    QTest::newRow("B10 in mm") << "bmm" << 21 << "31" << "44" << 21 << "366" << "520";
    QTest::newRow("Film 35mm") << "bmm" << 22 << "24" << "36" << 22 << "283" << "425";
    QTest::newRow("Film 8x10 in inches") << "binch" << 28 << "8" << "10" << 22 << "2400" << "3000";
    // clang-format on
}

// A picked paper or film size fills the original size upright from the table and everything
// follows; the window then takes the focus. A film size stays picked although the written size is
// recognised as no paper: the fields' own handlers step aside while the list's handler works.
void TestScanned::pickingOriginalPaper() {
    QFETCH(QString, unit);
    QFETCH(int, row);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, enlargedRow);
    QFETCH(QString, pixelWidth);
    QFETCH(QString, pixelHeight);

    useUnit(unit);
    win->skandpi()->setText(QStringLiteral("300"));
    emit win->cma()->GotFocus();
    win->origkoko()->setCurrentIndex(row);

    QCOMPARE(win->origkoko()->currentIndex(), row);
    QCOMPARE(win->cma()->text(), width);
    QCOMPARE(win->cmb()->text(), height);
    QCOMPARE(win->cmc()->text(), width);
    QCOMPARE(win->cmd()->text(), height);
    QCOMPARE(win->suurkoko()->currentIndex(), enlargedRow);
    QCOMPARE(win->pikselia(0)->text(), pixelWidth);
    QCOMPARE(win->pikselib(0)->text(), pixelHeight);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QTRY_COMPARE(QApplication::focusWidget(), win->focusHolder());
}

// A second pick replaces the whole size and the list stays on it.
void TestScanned::pickingAnotherOriginalPaperKeepsIt() {
    win->origkoko()->setCurrentIndex(4);
    win->origkoko()->setCurrentIndex(3);

    QCOMPARE(win->origkoko()->currentIndex(), 3);
    QCOMPARE(win->cma()->text(), QStringLiteral("297"));
    QCOMPARE(win->cmb()->text(), QStringLiteral("420"));
    QCOMPARE(win->cmc()->text(), QStringLiteral("297"));
    QCOMPARE(win->cmd()->text(), QStringLiteral("420"));
    QCOMPARE(win->suurkoko()->currentIndex(), 3);
}

void TestScanned::pickingEmptyRowChangesNothing_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");

    QTest::newRow("origkoko 29") << "origkoko" << 29;
    QTest::newRow("origkoko 30") << "origkoko" << 30;
    QTest::newRow("suurkoko 22") << "suurkoko" << 22;
    QTest::newRow("suurkoko 23") << "suurkoko" << 23;
}

void TestScanned::pickingEmptyRowChangesNothing() {
    QFETCH(QString, list);
    QFETCH(int, row);

    useUnit(QStringLiteral("bcm"));
    win->cma()->setText(QStringLiteral("21"));
    win->cmb()->setText(QStringLiteral("29.7"));
    emit win->cmc()->GotFocus();
    const QWidget *focus = QApplication::focusWidget();

    qobject_cast<QComboBox *>(win->controlByName(list))->setCurrentIndex(row);

    QCOMPARE(win->cma()->text(), QStringLiteral("21"));
    QCOMPARE(win->cmb()->text(), QStringLiteral("29.7"));
    QCOMPARE(win->cmc()->text(), QStringLiteral("21"));
    QCOMPARE(win->cmd()->text(), QStringLiteral("29.7"));
    QCOMPARE(win->Suursuhde()->currentText(), QStringLiteral("100"));
    QCOMPARE(win->missafocus, QStringLiteral("cmc"));
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TestScanned::pickingEnlargedPaper_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("enlargedWidth");
    QTest::addColumn<QString>("enlargedHeight");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("pixelWidth");
    QTest::addColumn<QString>("pixelHeight");

    // clang-format off
    QTest::newRow("A4 to A3") << "21" << "29.7" << -1 << 3 << "29.7" << "42" << "141" << "3508" << "4961";
    QTest::newRow("A4 to A2") << "21" << "29.7" << -1 << 2 << "42" << "59.4" << "200" << "4961" << "7016";
    QTest::newRow("A4 to A6") << "21" << "29.7" << -1 << 6 << "10.5" << "14.8" << "50" << "1240" << "1748";
    // The landscape original is shown as A4 already: another size is picked first.
    QTest::newRow("landscape A4") << "29.7" << "21" << 5 << 4 << "21" << "29.7" << "71" << "2480" << "3508";
    // clang-format on
}

// A picked enlarged paper fills the enlarged size upright and shows the scale worked back from
// the widths; the enlarged size stays as the table gives it, not as the rounded scale would make it.
void TestScanned::pickingEnlargedPaper() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, firstRow);
    QFETCH(int, row);
    QFETCH(QString, enlargedWidth);
    QFETCH(QString, enlargedHeight);
    QFETCH(QString, scale);
    QFETCH(QString, pixelWidth);
    QFETCH(QString, pixelHeight);

    useUnit(QStringLiteral("bcm"));
    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    if (firstRow >= 0)
        win->suurkoko()->setCurrentIndex(firstRow);
    emit win->cma()->GotFocus();
    win->suurkoko()->setCurrentIndex(row);

    QCOMPARE(win->suurkoko()->currentIndex(), row);
    QCOMPARE(win->cmc()->text(), enlargedWidth);
    QCOMPARE(win->cmd()->text(), enlargedHeight);
    QCOMPARE(win->Suursuhde()->currentText(), scale);
    QCOMPARE(win->Suursuhde()->count(), 22);
    QCOMPARE(win->cma()->text(), width);
    QCOMPARE(win->cmb()->text(), height);
    QCOMPARE(win->pikselia(0)->text(), pixelWidth);
    QCOMPARE(win->pikselib(0)->text(), pixelHeight);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

void TestScanned::pickingScale_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("enlargedWidth");
    QTest::addColumn<QString>("enlargedHeight");
    QTest::addColumn<int>("enlargedRow");
    QTest::addColumn<QString>("pixelWidth");
    QTest::addColumn<QString>("pixelHeight");

    // clang-format off
    QTest::newRow("50") << "21" << "29.7" << "50" << "10.5" << "14.85" << 22 << "1240" << "1754";
    QTest::newRow("200") << "21" << "29.7" << "200" << "42" << "59.4" << 2 << "4961" << "7016";
    QTest::newRow("141") << "21" << "29.7" << "141" << "29.61" << "41.877" << 22 << "3497" << "4946";
    QTest::newRow("no original") << "" << "" << "50" << "0" << "0" << 22 << "0" << "0";
    // clang-format on
}

void TestScanned::pickingScale() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, scale);
    QFETCH(QString, enlargedWidth);
    QFETCH(QString, enlargedHeight);
    QFETCH(int, enlargedRow);
    QFETCH(QString, pixelWidth);
    QFETCH(QString, pixelHeight);

    useUnit(QStringLiteral("bcm"));
    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    win->Suursuhde()->setCurrentIndex(scaleRow(win->Suursuhde(), scale));

    QCOMPARE(win->cmc()->text(), enlargedWidth);
    QCOMPARE(win->cmd()->text(), enlargedHeight);
    QCOMPARE(win->suurkoko()->currentIndex(), enlargedRow);
    QCOMPARE(win->pikselia(0)->text(), pixelWidth);
    QCOMPARE(win->pikselib(0)->text(), pixelHeight);
    QCOMPARE(win->Suursuhde()->currentText(), scale);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

void TestScanned::enlargedSideKeepsProportions_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedSide");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("enlargedRow");
    QTest::addColumn<QString>("pixels");

    // clang-format off
    QTest::newRow("20 x 10, cmc") << "bmm" << "20" << "10" << "cmc" << "30" << "15" << 22 << "354 x 177";
    QTest::newRow("20 x 10, cmd") << "bmm" << "20" << "10" << "cmd" << "15" << "30" << 22 << "354 x 177";
    QTest::newRow("to A2") << "bcm" << "21" << "29.7" << "cmc" << "42" << "59.4" << 2 << "4961 x 7016";
    QTest::newRow("to A5") << "bcm" << "21" << "29.7" << "cmd" << "21" << "14.84848" << 22 << "1754 x 2480";
    QTest::newRow("A3") << "bmm" << "297" << "420" << "cmd" << "297" << "210.0214" << 22 << "2481 x 3508";
    QTest::newRow("B5") << "bmm" << "176" << "250" << "cmc" << "210" << "298.2955" << 22 << "2480 x 3523";
    // clang-format on
}

// Typing an enlarged side keeps the other one in the original's proportions, and the recognised
// enlarged paper and both pixel counts follow the pair as it ends up, not the half-written one.
void TestScanned::enlargedSideKeepsProportions() {
    QFETCH(QString, unit);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, typedSide);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(int, enlargedRow);
    QFETCH(QString, pixels);

    const QString otherSide = typedSide == u"cmc" ? QStringLiteral("cmd") : QStringLiteral("cmc");
    useUnit(unit);
    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    type(field(typedSide), typed);

    QCOMPARE(field(typedSide)->text(), typed);
    QCOMPARE(field(otherSide)->text(), other);
    QCOMPARE(win->suurkoko()->currentIndex(), enlargedRow);
    QCOMPARE(win->pikselia(0)->text() + QStringLiteral(" x ") + win->pikselib(0)->text(), pixels);
    QCOMPARE(win->cma()->text(), width);
    QCOMPARE(win->cmb()->text(), height);
    QCOMPARE(win->Suursuhde()->currentText(), QStringLiteral("100"));
}

void TestScanned::typedEnlargedSideStaysAsTyped_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedSide");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("otherSide");
    QTest::addColumn<QString>("other");

    // 1 / (3 / 7) gives 2.333333, which worked back would give 0.9999999.
    // clang-format off
    QTest::newRow("width") << "3" << "7" << "cmc" << "1" << "cmd" << "2.333333";
    QTest::newRow("height") << "7" << "3" << "cmd" << "1" << "cmc" << "2.333333";
    // clang-format on
}

// The side written to keep the proportions reports its own caret move; that must not write the
// typed side back from the rounded other side.
void TestScanned::typedEnlargedSideStaysAsTyped() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, typedSide);
    QFETCH(QString, typed);
    QFETCH(QString, otherSide);
    QFETCH(QString, other);

    win->cma()->setText(width);
    win->cmb()->setText(height);
    type(field(typedSide), typed);
    emit field(typedSide)->SelChange();

    QCOMPARE(field(typedSide)->text(), typed);
    QCOMPARE(field(otherSide)->text(), other);
}

void TestScanned::enteringTheOtherSideKeepsTheTypedOne_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedSide");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("key"); // 0: a mouse click into the other side

    // 1 / (3 / 7) gives 2.333333, from which the other way back would give 0.9999999.
    // clang-format off
    QTest::newRow("width, Tab") << "3" << "7" << "cmc" << "1" << "2.333333" << int(Qt::Key_Tab);
    QTest::newRow("width, click") << "3" << "7" << "cmc" << "1" << "2.333333" << 0;
    QTest::newRow("height, Backtab") << "7" << "3" << "cmd" << "1" << "2.333333" << int(Qt::Key_Backtab);
    QTest::newRow("height, click") << "7" << "3" << "cmd" << "1" << "2.333333" << 0;
    QTest::newRow("in proportion, Tab") << "20" << "10" << "cmc" << "30" << "15" << int(Qt::Key_Tab);
    // clang-format on
}

// A person types one enlarged side and goes on to the other one (the whole text selected on
// entering it, or the caret set by a click, reports a selection change there). The pair already
// stands in the original's proportions, so the typed side keeps what was typed instead of taking
// the rounding of the side worked out from it.
void TestScanned::enteringTheOtherSideKeepsTheTypedOne() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, typedSide);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(int, key);

    omaKentta *typedField = field(typedSide);
    omaKentta *otherField = field(typedSide == u"cmc" ? QStringLiteral("cmd") : QStringLiteral("cmc"));
    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    QTest::mouseClick(typedField, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), typedField);
    typedField->selectAll();
    QTest::keyClicks(typedField, typed);
    QCOMPARE(otherField->text(), other);
    const QString pixels = win->pikselia(0)->text() + QStringLiteral(" x ") + win->pikselib(0)->text();

    if (key == 0)
        QTest::mouseClick(otherField, Qt::LeftButton);
    else
        QTest::keyClick(typedField, Qt::Key(key));
    QTRY_COMPARE(QApplication::focusWidget(), otherField);

    QCOMPARE(typedField->text(), typed);
    QCOMPARE(otherField->text(), other);
    QCOMPARE(win->pikselia(0)->text() + QStringLiteral(" x ") + win->pikselib(0)->text(), pixels);

    // Typing on in the other side still carries the first one along.
    otherField->selectAll();
    QTest::keyClicks(otherField, QStringLiteral("14"));
    QVERIFY(typedField->text() != typed);
}

void TestScanned::zeroOriginalLeavesOtherSide_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("typedSide");
    QTest::addColumn<QString>("otherSide");

    // clang-format off
    QTest::newRow("height 0, width typed") << "21" << "" << "cmc" << "cmd";
    QTest::newRow("height 0, height typed") << "21" << "" << "cmd" << "cmc";
    QTest::newRow("width 0, width typed") << "" << "29.7" << "cmc" << "cmd";
    QTest::newRow("both 0, width typed") << "" << "" << "cmc" << "cmd";
    QTest::newRow("both 0, height typed") << "" << "" << "cmd" << "cmc";
    // clang-format on
}

// Without an original height (or any original) there are no proportions to keep: the other side
// is left as it is, and no field ever shows a number that is not finite.
void TestScanned::zeroOriginalLeavesOtherSide() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, typedSide);
    QFETCH(QString, otherSide);

    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    const QString before = field(otherSide)->text();
    type(field(typedSide), QStringLiteral("30"));
    emit field(typedSide)->SelChange();

    QCOMPARE(field(typedSide)->text(), QStringLiteral("30"));
    QCOMPARE(field(otherSide)->text(), before);
    for (const auto &control : win->controls()) {
        if (const auto *f = qobject_cast<const QLineEdit *>(control.widget)) {
            QVERIFY2(!f->text().contains(QLatin1String("inf"), Qt::CaseInsensitive),
                     qPrintable(control.name));
            QVERIFY2(!f->text().contains(QLatin1String("nan"), Qt::CaseInsensitive),
                     qPrintable(control.name));
            QVERIFY2(!f->text().contains(QLatin1Char('e'), Qt::CaseInsensitive), qPrintable(control.name));
        }
    }
}

void TestScanned::scaleWorkedBack_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("scale");

    // clang-format off
    QTest::newRow("width 29.7") << "cmc" << "29.7" << "141";
    QTest::newRow("width 10.5") << "cmc" << "10.5" << "50";
    QTest::newRow("height 42") << "cmd" << "42" << "141";
    QTest::newRow("height 14.85") << "cmd" << "14.85" << "50";
    QTest::newRow("height 59.4") << "cmd" << "59.4" << "200";
    // clang-format on
}

// Leaving an enlarged side shows the scale worked back from that side; the enlarged size stays as
// typed (the scale list's own handler must not enlarge the original again by the rounded scale).
void TestScanned::scaleWorkedBack() {
    QFETCH(QString, side);
    QFETCH(QString, typed);
    QFETCH(QString, scale);

    useUnit(QStringLiteral("bcm"));
    win->cma()->setText(QStringLiteral("21"));
    win->cmb()->setText(QStringLiteral("29.7"));
    type(field(side), typed);
    const QString enlargedWidth = win->cmc()->text();
    const QString enlargedHeight = win->cmd()->text();
    leave(field(side));

    QCOMPARE(win->Suursuhde()->currentText(), scale);
    QCOMPARE(win->Suursuhde()->count(), 22);
    QCOMPARE(field(side)->text(), typed);
    QCOMPARE(win->cmc()->text(), enlargedWidth);
    QCOMPARE(win->cmd()->text(), enlargedHeight);
}

// A percentage that is no design row is appended after a separator; a second one takes its place,
// and one that is a design row is selected while the own row stays.
void TestScanned::ownScaleRow() {
    win->cma()->setText(QStringLiteral("21"));
    win->cmb()->setText(QStringLiteral("29.7"));
    QComboBox *scale = win->Suursuhde();

    type(win->cmc(), QStringLiteral("30"));
    leave(win->cmc());
    QCOMPARE(scale->count(), 24);
    QCOMPARE(scale->itemText(22), QString());
    QCOMPARE(scale->itemData(22, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    QCOMPARE(scale->itemText(23), QStringLiteral("143"));
    QCOMPARE(scale->currentIndex(), 23);
    QCOMPARE(win->cmc()->text(), QStringLiteral("30"));

    type(win->cmc(), QStringLiteral("31.5"));
    leave(win->cmc());
    QCOMPARE(scale->count(), 24);
    QCOMPARE(scale->currentIndex(), 12);
    QCOMPARE(scale->currentText(), QStringLiteral("150"));
    QCOMPARE(scale->itemText(23), QStringLiteral("143"));

    type(win->cmc(), QStringLiteral("28.77"));
    leave(win->cmc());
    QCOMPARE(scale->count(), 24);
    QCOMPARE(scale->itemText(23), QStringLiteral("137"));
    QCOMPARE(scale->currentIndex(), 23);
    QCOMPARE(win->cmc()->text(), QStringLiteral("28.77"));

    // The own row serves as a scale like any other.
    win->cma()->setText(QStringLiteral("100"));
    QCOMPARE(win->cmc()->text(), QStringLiteral("137"));
    scale->setCurrentIndex(15);
    QCOMPARE(win->cmc()->text(), QStringLiteral("100"));
    scale->setCurrentIndex(23);
    QCOMPARE(win->cmc()->text(), QStringLiteral("137"));
}

void TestScanned::noScaleWithoutFinitePercentage_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("typed");

    // clang-format off
    QTest::newRow("original width 0") << "" << "29.7" << "cmc" << "30";
    QTest::newRow("original height 0") << "21" << "" << "cmd" << "30";
    QTest::newRow("enlarged width 0") << "21" << "29.7" << "cmc" << "0";
    QTest::newRow("enlarged width empty") << "21" << "29.7" << "cmc" << "";
    QTest::newRow("enlarged height 0") << "21" << "29.7" << "cmd" << "0";
    // clang-format on
}

// A scale that cannot be worked back (an original side of 0, an enlarged side not above 0) leaves
// the scale list as it is.
void TestScanned::noScaleWithoutFinitePercentage() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, side);
    QFETCH(QString, typed);

    win->cma()->setText(width);
    win->cmb()->setText(height);
    type(field(side), typed);
    leave(field(side));

    QCOMPARE(win->Suursuhde()->count(), 22);
    QCOMPARE(win->Suursuhde()->currentIndex(), 15);
}

void TestScanned::documentSize_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("megabytes");

    // clang-format off
    QTest::newRow("cm line art") << "bcm" << "blineart" << "1.06";
    QTest::newRow("cm grey") << "bcm" << "bharmaa" << "8.5";
    QTest::newRow("cm RGB") << "bcm" << "brgb" << "25.49";
    QTest::newRow("cm CMYK") << "bcm" << "bcmyk" << "33.99";
    QTest::newRow("mm grey") << "bmm" << "bharmaa" << "8.5";
    QTest::newRow("inch grey") << "binch" << "bharmaa" << "8.5";
    QTest::newRow("pt grey") << "bpt" << "bharmaa" << "8.49";
    // clang-format on
}

// The scan's pixel fields, written by the size computations, recompute the document size.
void TestScanned::documentSize() {
    QFETCH(QString, unit);
    QFETCH(QString, colour);
    QFETCH(QString, megabytes);

    click(qobject_cast<QRadioButton *>(win->controlByName(colour)));
    useUnit(unit);
    win->skandpi()->setText(QStringLiteral("300"));
    win->origkoko()->setCurrentIndex(4);

    QCOMPARE(win->dokkoko()->text(), megabytes);
}

void TestScanned::digitalPixelFields_data() {
    QTest::addColumn<bool>("typedThere");
    QTest::addColumn<QString>("printWidth");

    QTest::newRow("typed in the pixel field") << true << "25.4";
    QTest::newRow("written while elsewhere") << false << "0";
}

// On the digital page a pixel count recomputes the document size, and the print size only while
// the pixel field is the one the user last entered.
void TestScanned::digitalPixelFields() {
    QFETCH(bool, typedThere);
    QFETCH(QString, printWidth);

    win->skandpi()->setText(QStringLiteral("300"));
    useUnit(QStringLiteral("bcm"));
    QCOMPARE(win->cme()->text(), QStringLiteral("0"));
    win->suoritaSivunVaihto(1);
    if (typedThere)
        emit win->pikselia(1)->GotFocus();
    else
        win->windowTakesFocus();

    win->pikselia(1)->setText(QStringLiteral("3000"));
    QCOMPARE(win->cme()->text(), printWidth);
    QCOMPARE(win->dokkoko()->text(), QStringLiteral("0"));

    win->pikselib(1)->setText(QStringLiteral("2000"));
    QCOMPARE(win->dokkoko()->text(), QStringLiteral("5.7"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("0"));
    QCOMPARE(win->cme()->text(), printWidth);
}

void TestScanned::fieldsRecordTheirFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("recorded");

    for (const char *name : {"cma", "cmb", "cmc", "cmd"})
        // clang-format off
        QTest::newRow(name) << name << name;
    QTest::newRow("pikselia(0)") << "pikselia(0)" << "pikselia";
    QTest::newRow("pikselia(1)") << "pikselia(1)" << "pikselia";
    QTest::newRow("pikselib(0)") << "pikselib(0)" << "pikselib";
    QTest::newRow("pikselib(1)") << "pikselib(1)" << "pikselib";
    // clang-format on
}

void TestScanned::fieldsRecordTheirFocus() {
    QFETCH(QString, name);
    QFETCH(QString, recorded);

    win->windowTakesFocus();
    emit field(name)->GotFocus();
    QCOMPARE(win->missafocus, recorded);
}

QTEST_MAIN(TestScanned)
#include "tst_scanned.moc"
