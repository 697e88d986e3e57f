// Switching the unit with the four unit buttons: the size headings, the original size rewritten in
// the new unit (again from the paper-size table for an A or B size, else converted from the
// recorded unit), everything that follows from it, and the print sizes of the digital image, on
// whichever page is shown.

#include <QtTest>

#include "texts/kieliversiot.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headings_data();
    void headings();
    void switchOnScannedPage_data();
    void switchOnScannedPage();
    void switchConvertsOnBothPages_data();
    void switchConvertsOnBothPages();
    void switchBackAndForth();
    void typedSizeComesBack_data();
    void typedSizeComesBack();
    void documentSizeFollowsEverySwitch();

private:
    QRadioButton *button(const QString &code) const;
    void click(const QString &code);
    QString pixels() const;

    ZuzivuvWin *win = nullptr;
};

void TestUnits::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Every test starts from a newly opened window on the scanned page, in millimetres.
void TestUnits::init() {
    win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowActive(win));
    QCoreApplication::processEvents();
    win->suoritaSivunVaihto(0);
    click(QStringLiteral("bmm"));
    win->mikamitta = QStringLiteral("bmm");
}

void TestUnits::cleanup() {
    if (!win)
        return;
    QVERIFY2(win->kukatekee.isEmpty(), qPrintable(win->kukatekee));
    delete win;
    win = nullptr;
}

QRadioButton *TestUnits::button(const QString &code) const {
    return qobject_cast<QRadioButton *>(win->controlByName(code));
}

void TestUnits::click(const QString &code) {
    QRadioButton *b = button(code);
    QVERIFY(b);
    if (!b->isChecked())
        QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
}

// The scan's pixel counts as "width x height".
QString TestUnits::pixels() const {
    return win->pikselia(0)->text() + QStringLiteral(" x ") + win->pikselib(0)->text();
}

void TestUnits::headings_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");

    for (const char *code : {"bcm", "binch", "bpt", "bmm"}) {
        QTest::addRow("%s scanned", code) << code << 0;
        QTest::addRow("%s digital", code) << code << 1;
    }
}

// All three headings show the unit code, whichever page is shown.
void TestUnits::headings() {
    QFETCH(QString, code);
    QFETCH(int, page);

    for (int i = 0; i < 3; ++i)
        QCOMPARE(win->OtsikkoSize(i)->text(), kieliversiot::kTekstiKoko());
    win->suoritaSivunVaihto(page);
    if (code == u"bmm")
        click(QStringLiteral("bcm"));
    click(code);

    const QString heading = kieliversiot::kTekstiKoko() + QStringLiteral(" (") + code + QStringLiteral("):");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(win->OtsikkoSize(i)->text(), heading);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QTRY_COMPARE(QApplication::focusWidget(), win->focusHolder());
}

void TestUnits::switchOnScannedPage_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("newWidth");
    QTest::addColumn<QString>("newHeight");
    QTest::addColumn<int>("originalRow");
    QTest::addColumn<QString>("scanPixels");

    // clang-format off
    QTest::newRow("A4 mm to cm") << "bmm" << "bmm" << "" << "" << 4 << "bcm" << "21" << "29.7" << 4
                                 << "2480 x 3508";
    QTest::newRow("A4 mm to pt") << "bmm" << "bmm" << "" << "" << 4 << "bpt" << "595" << "842" << 4
                                 << "2479 x 3508";
    QTest::newRow("B0 cm to inch") << "bcm" << "bcm" << "" << "" << 11 << "binch" << "39.37" << "55.67" << 11
                                   << "11811 x 16701";
    QTest::newRow("landscape A4 mm to inch") << "bmm" << "bmm" << "297" << "210" << -1 << "binch" << "11.69"
                                             << "8.27" << 4 << "3507 x 2481";
    QTest::newRow("landscape A4 cm to mm") << "bcm" << "bcm" << "29.7" << "21" << -1 << "bmm" << "297"
                                           << "210" << 4 << "3508 x 2480";
    QTest::newRow("24 x 36 mm to inch") << "bmm" << "bmm" << "24" << "36" << -1 << "binch" << "0.945"
                                        << "1.417" << 29 << "284 x 425";
    QTest::newRow("Film 35mm to inch") << "bmm" << "bmm" << "" << "" << 22 << "binch" << "0.945" << "1.417"
                                       << 29 << "284 x 425";
    QTest::newRow("72 pt to inch") << "bpt" << "bpt" << "72" << "72" << -1 << "binch" << "1" << "1" << 29
                                   << "300 x 300";
    QTest::newRow("100 mm to pt") << "bmm" << "bmm" << "100" << "100" << -1 << "bpt" << "283.465" << "283.465"
                                  << 29 << "1181 x 1181";
    QTest::newRow("nothing recorded") << "bmm" << "" << "10.12345" << "20" << -1 << "bcm" << "10.123" << "20"
                                      << 29 << "1196 x 2362";
    QTest::newRow("pica recorded") << "bmm" << "bpi" << "10.12345" << "20" << -1 << "bcm" << "10.123" << "20"
                                   << 29 << "1196 x 2362";
    // The texts stay the same; the pixel counts still follow the new unit.
    QTest::newRow("texts kept") << "bmm" << "" << "100" << "100" << -1 << "bcm" << "100" << "100" << 29
                                << "11811 x 11811";
    QTest::newRow("empty fields") << "bmm" << "bmm" << "" << "" << -1 << "bcm" << "" << "" << 29 << "0 x 0";
    // clang-format on
}

// On the scanned page a switch rewrites the original size in the new unit; the fields' own
// handlers then recompute the recognised paper, the enlarged size and the scan's pixels.
void TestUnits::switchOnScannedPage() {
    QFETCH(QString, from);
    QFETCH(QString, recorded);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, picked);
    QFETCH(QString, to);
    QFETCH(QString, newWidth);
    QFETCH(QString, newHeight);
    QFETCH(int, originalRow);
    QFETCH(QString, scanPixels);

    click(from);
    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(width);
    win->cmb()->setText(height);
    if (picked >= 0)
        win->origkoko()->setCurrentIndex(picked);
    win->mikamitta = recorded;
    emit win->cma()->GotFocus();

    click(to);

    QCOMPARE(win->cma()->text(), newWidth);
    QCOMPARE(win->cmb()->text(), newHeight);
    QCOMPARE(win->origkoko()->currentIndex(), originalRow);
    QCOMPARE(win->cmc()->text(), newWidth.isEmpty() ? QStringLiteral("0") : newWidth);
    QCOMPARE(win->cmd()->text(), newHeight.isEmpty() ? QStringLiteral("0") : newHeight);
    QCOMPARE(pixels(), scanPixels);
    QCOMPARE(win->mikamitta, to);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

void TestUnits::switchConvertsOnBothPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("printWidth");
    QTest::addColumn<QString>("printHeight");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("scanPixels");

    // clang-format off
    QTest::newRow("digital, cm") << 1 << "bcm" << "25.4" << "16.933" << "2.4" << "3.6" << "283 x 425";
    QTest::newRow("digital, inch") << 1 << "binch" << "10" << "6.6667" << "0.945" << "1.417" << "284 x 425";
    QTest::newRow("digital, pt") << 1 << "bpt" << "720" << "480" << "68.031" << "102.047" << "283 x 425";
    QTest::newRow("scanned, cm") << 0 << "bcm" << "25.4" << "16.933" << "2.4" << "3.6" << "283 x 425";
    QTest::newRow("scanned, inch") << 0 << "binch" << "10" << "6.6667" << "0.945" << "1.417" << "284 x 425";
    // clang-format on
}

// Whichever page is shown, a switch brings both the original size and the digital image's print
// size into the new unit and records it, so that neither page shows numbers of the old unit.
void TestUnits::switchConvertsOnBothPages() {
    QFETCH(int, page);
    QFETCH(QString, to);
    QFETCH(QString, printWidth);
    QFETCH(QString, printHeight);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, scanPixels);

    win->skandpi()->setText(QStringLiteral("300"));
    win->cma()->setText(QStringLiteral("24"));
    win->cmb()->setText(QStringLiteral("36"));
    win->suoritaSivunVaihto(1);
    win->windowTakesFocus();
    win->pikselia(1)->setText(QStringLiteral("3000"));
    win->pikselib(1)->setText(QStringLiteral("2000"));
    win->suoritaSivunVaihto(page);

    click(to);

    QCOMPARE(win->pageShown(), page);
    QCOMPARE(win->cme()->text(), printWidth);
    QCOMPARE(win->cmf()->text(), printHeight);
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2000"));
    QCOMPARE(win->cma()->text(), width);
    QCOMPARE(win->cmb()->text(), height);
    QCOMPARE(win->cmc()->text(), width);
    QCOMPARE(win->cmd()->text(), height);
    QCOMPARE(pixels(), scanPixels);
    QCOMPARE(win->mikamitta, to);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

// Switching on the digital page and then on the scanned page converts from the unit the fields are
// really in.
void TestUnits::switchBackAndForth() {
    win->cma()->setText(QStringLiteral("100"));
    win->cmb()->setText(QStringLiteral("50"));
    win->suoritaSivunVaihto(1);
    click(QStringLiteral("bcm"));
    win->suoritaSivunVaihto(0);
    click(QStringLiteral("binch"));
    QCOMPARE(win->cma()->text(), QStringLiteral("3.937"));
    QCOMPARE(win->cmb()->text(), QStringLiteral("1.969"));
    win->suoritaSivunVaihto(1);
    click(QStringLiteral("bmm"));
    QCOMPARE(win->cma()->text(), QStringLiteral("100"));
    QCOMPARE(win->cmb()->text(), QStringLiteral("50.013"));
    QCOMPARE(win->mikamitta, QStringLiteral("bmm"));
}

void TestUnits::typedSizeComesBack_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("originalRow");
    QTest::addColumn<QString>("scanPixels");

    // clang-format off
    QTest::newRow("100 x 200 mm") << "100" << "200" << -1 << 29 << "1181 x 2362";
    QTest::newRow("A4 typed") << "210" << "297" << -1 << 4 << "2480 x 3508";
    QTest::newRow("A4 landscape typed") << "297" << "210" << -1 << 4 << "3508 x 2480";
    QTest::newRow("B5 picked") << "" << "" << 16 << 16 << "2079 x 2953";
    // clang-format on
}

// A person types the original size into the fields (Tab from one to the next) or picks it, then
// goes through the units and back, twice. An A or B size is read again from the paper-size table in
// every unit, and these whole millimetres survive the three decimals of each conversion, so the
// size comes back as it was, and with it the recognised paper and the scan's pixels. (Other sizes
// may not: 50 mm by way of inches, points and centimetres comes back as 50.01.)
void TestUnits::typedSizeComesBack() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, picked);
    QFETCH(int, originalRow);
    QFETCH(QString, scanPixels);

    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    if (picked >= 0) {
        win->origkoko()->setCurrentIndex(picked);
        width = win->cma()->text();
        height = win->cmb()->text();
    } else {
        QTest::mouseClick(win->cma(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), win->cma());
        QTest::keyClicks(win->cma(), width);
        QTest::keyClick(win->cma(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), win->cmb());
        QTest::keyClicks(win->cmb(), height);
        QTest::keyClick(win->cmb(), Qt::Key_Tab);
    }
    QCOMPARE(win->origkoko()->currentIndex(), originalRow);
    QCOMPARE(pixels(), scanPixels);

    for (int round = 0; round < 2; ++round) {
        for (const char *code : {"binch", "bpt", "bcm", "bmm", "bpt", "bmm", "binch", "bcm", "bmm"}) {
            click(QString::fromLatin1(code));
            QCOMPARE(win->mikamitta, QString::fromLatin1(code));
            QCOMPARE(win->origkoko()->currentIndex(), originalRow);
        }
        QCOMPARE(win->cma()->text(), width);
        QCOMPARE(win->cmb()->text(), height);
        QCOMPARE(win->cmc()->text(), width);
        QCOMPARE(win->cmd()->text(), height);
        QCOMPARE(pixels(), scanPixels);
    }
    QVERIFY(win->kukatekee.isEmpty());
}

// The document size always describes the enlarged size shown, even when the last write of a switch
// leaves a pixel count as it was: 210 x 297 mm at 159 %, from points back to millimetres, gives a
// scan 5578 pixels high in both units, while the enlarged height went through 1338.78 mm on the way.
void TestUnits::documentSizeFollowsEverySwitch() {
    QTest::mouseClick(win->cma(), Qt::LeftButton);
    QTest::keyClicks(win->cma(), QStringLiteral("210"));
    QTest::keyClick(win->cma(), Qt::Key_Tab);
    QTest::keyClicks(win->cmb(), QStringLiteral("297"));
    QTest::keyClick(win->cmb(), Qt::Key_Tab);
    QTest::keyClick(win->cmc(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(win->cmc(), QStringLiteral("333"));
    QTest::keyClick(win->cmc(), Qt::Key_Tab);
    QCOMPARE(win->Suursuhde()->currentText(), QStringLiteral("159"));

    for (const char *code : {"bcm", "binch", "bpt", "bmm", "bpt", "bcm", "bmm"}) {
        click(QString::fromLatin1(code));
        const QString shown = win->dokkoko()->text();
        win->dokumentinkoko();
        QCOMPARE(shown, win->dokkoko()->text());
    }
    QCOMPARE(win->cmc()->text(), QStringLiteral("333.9"));
    QCOMPARE(win->cmd()->text(), QStringLiteral("472.23"));
    QCOMPARE(win->dokkoko()->text(), QStringLiteral("21.48"));
}

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
