// The screening and grey-levels groups in the real window: the first values of a fresh window,
// the two screen-frequency lists following each other, the quality factor, the printer
// resolution, the colour modes, the page selector and the scan-resolution field taking the focus.

#include <QtTest>

#include "texts/kieliversiot.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/SegmentedControl.h"
#include "windows/windowkit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

QString maximumAdvice(const char *numbers) {
    return kieliversiot::kSisTekstiMaksimilinjatiheysTulostinresoluutiollaOn() +
           QString::fromLatin1(numbers).arg(kieliversiot::kSisTekstiEliTai());
}

QString minimumAdvice(int dpi) {
    return kieliversiot::kSisTekstiTulostiresMinimi() +
           QStringLiteral("%1 dpi (256 %2).").arg(dpi).arg(kieliversiot::kSisTekstiSavya());
}

QPoint centreOfSegment(const SegmentedControl *c, int segment) {
    int left = -1;
    int right = -1;
    for (int x = 0; x < c->width(); ++x) {
        if (c->segmentAt(QPoint(x, c->height() / 2)) == segment) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {(left + right) / 2, c->height() / 2};
}

} // namespace

class TestScreening : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshWindow();
    void screenFrequencyRows_data();
    void screenFrequencyRows();
    void pickingEitherList_data();
    void pickingEitherList();
    void qualityFactor_data();
    void qualityFactor();
    void printerResolution_data();
    void printerResolution();
    void colourModes_data();
    void colourModes();
    void lineArtTakesPrinterResolution_data();
    void lineArtTakesPrinterResolution();
    void minimumAdviceOnlyInLargeForm();
    void pageSelector();
    void documentSizeFieldFocus();
    void readOnlyScanResolutionIgnoresFocus();
    void typingAScanResolution();
    void noScreenFrequency();

private:
    // Gives the field the keyboard focus; its GotFocus follows from the focus event, and is
    // reported here when the field class does not report focus moves itself.
    void enter(omaKentta *field);
    void clickSegment(int segment);
    // The controls that line art hides, in the order they are hidden.
    QList<QWidget *> screeningControls() const;

    ZuzivuvWin *win = nullptr;
};

void TestScreening::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Every case starts from a freshly opened window.
void TestScreening::init() {
    win = ZuzivuvWin::instance();
    QVERIFY(win);
    QVERIFY(QTest::qWaitForWindowExposed(win));
    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win));
}

void TestScreening::cleanup() {
    delete win;
    win = nullptr;
}

void TestScreening::enter(omaKentta *field) {
    QSignalSpy got(field, &omaKentta::GotFocus);
    field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), field);
    if (got.isEmpty())
        emit field->GotFocus();
}

void TestScreening::clickSegment(int segment) {
    SegmentedControl *selector = win->SegmentedControl1();
    QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, centreOfSegment(selector, segment));
}

QList<QWidget *> TestScreening::screeningControls() const {
    return {win->tulostinresminimi(),
            win->linjatiheysmaksimi(),
            win->StaticText13(),
            win->StaticText14(),
            win->StaticText17(),
            win->StaticText18(),
            win->StaticText6(),
            win->lehtilaatu(),
            win->lpcm(),
            win->lpi(),
            win->savymaara(),
            win->piks()};
}

void TestScreening::freshWindow() {
    // The opening handlers, in creation order and nested, leave every list on its first row.
    QCOMPARE(win->tulostusres()->currentText(), QStringLiteral("1200"));
    QCOMPARE(win->Suursuhde()->currentText(), QStringLiteral("100"));
    QCOMPARE(win->lpcm()->currentText(), QStringLiteral("60"));
    QCOMPARE(win->lpi()->currentText(), QStringLiteral("150"));
    QStringList factors;
    for (int i = 0; i < win->piks()->count(); ++i)
        factors << win->piks()->itemText(i);
    QCOMPARE(factors, QStringList({"2.5", "2", "1.5", "1.2", "1"}));
    QCOMPARE(win->piks()->currentText(), QStringLiteral("2"));

    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    QCOMPARE(win->savymaara()->toPlainText(), QStringLiteral("64"));
    QCOMPARE(win->lehtilaatu()->text(), kieliversiot::kSisTekstiLaatuSanomaJaAikakaus());
    QVERIFY(win->lehtilaatu()->font().italic());
    QCOMPARE(win->tulostinresminimi()->text(), minimumAdvice(2396));
    QCOMPARE(win->oletus()->text(), kieliversiot::kSisTekstiLinjatiheys125());
    QCOMPARE(win->linjatiheysmaksimi()->text(), maximumAdvice("75 lpi %1 30 lpcm."));
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QVERIFY(!win->skandpiKentallaFocus);
    QVERIFY(win->skandpi()->isReadOnly());

    // The opening handlers' own settings (a caption too wide for the face in use is drawn smaller).
    for (QLabel *label :
         {win->oletus(), win->linjatiheysmaksimi(), win->tulostinresminimi(), win->lehtilaatu()})
        QCOMPARE(designedCaptionFont(label).pixelSize(), 12);
    QCOMPARE(win->savymaara()->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    // The small form shows no minimum-resolution advice.
    QVERIFY(win->tulostinresminimi()->isHidden());
    for (QWidget *w : screeningControls().mid(1))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
}

// Each row of the lines-per-centimetre list at 1200 dpi and factor 2: the lines-per-inch list on
// the same row, the scan resolution, the shades, the grade with its italic state and the minimum
// printer resolution.
void TestScreening::screenFrequencyRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("lpi");
    QTest::addColumn<QString>("skandpi");
    QTest::addColumn<QString>("shades");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("minimumDpi");

    const QString best = kieliversiot::kSisTekstiLaatuParempiKuinTaidejulkaisu();
    const QString art = kieliversiot::kSisTekstiLaatuTaidelaatu();
    const QString magazineToArt = kieliversiot::kSisTekstiLaatuAikaJaTaide();
    const QString magazine = kieliversiot::kSisTekstiLaatuAikakauslehti();
    const QString newspaperToMagazine = kieliversiot::kSisTekstiLaatuSanomaJaAikakaus();
    const QString newspaper = kieliversiot::kSisTekstiLaatuSanomalehti();
    const QString worse = kieliversiot::kSisTekstiLaatuHuono();

    QTest::newRow("100 lpcm") << 0 << "250"
                              << "500"
                              << "23" << best << false << 3993;
    QTest::newRow("94 lpcm") << 1 << "235"
                             << "470"
                             << "26" << best << false << 3753;
    QTest::newRow("90 lpcm") << 2 << "225"
                             << "450"
                             << "28" << best << false << 3593;
    QTest::newRow("84 lpcm") << 3 << "210"
                             << "420"
                             << "33" << best << false << 3354;
    QTest::newRow("80 lpcm") << 4 << "200"
                             << "400"
                             << "36" << art << false << 3194;
    QTest::newRow("74 lpcm") << 5 << "185"
                             << "370"
                             << "42" << magazineToArt << false << 2954;
    QTest::newRow("70 lpcm") << 6 << "175"
                             << "350"
                             << "47" << magazine << false << 2795;
    QTest::newRow("64 lpcm") << 7 << "160"
                             << "320"
                             << "56" << newspaperToMagazine << true << 2555;
    QTest::newRow("60 lpcm") << 8 << "150"
                             << "300"
                             << "64" << newspaperToMagazine << true << 2396;
    QTest::newRow("54 lpcm") << 9 << "135"
                             << "270"
                             << "79" << newspaperToMagazine << true << 2156;
    QTest::newRow("50 lpcm") << 10 << "125"
                             << "250"
                             << "92" << newspaperToMagazine << false << 1996;
    QTest::newRow("44 lpcm") << 11 << "110"
                             << "220"
                             << "119" << newspaperToMagazine << false << 1757;
    QTest::newRow("42 lpcm") << 12 << "105"
                             << "210"
                             << "131" << newspaperToMagazine << false << 1677;
    QTest::newRow("40 lpcm") << 13 << "100"
                             << "200"
                             << "144" << newspaper << false << 1597;
    QTest::newRow("36 lpcm") << 14 << "90"
                             << "180"
                             << "178" << worse << true << 1437;
    QTest::newRow("34 lpcm") << 15 << "85"
                             << "170"
                             << "199" << worse << true << 1357;
    QTest::newRow("32 lpcm") << 16 << "80"
                             << "160"
                             << "225" << worse << false << 1278;
    QTest::newRow("30 lpcm") << 17 << "75"
                             << "150"
                             << "256" << worse << false << 1198;
    QTest::newRow("26 lpcm") << 18 << "65"
                             << "130"
                             << "341" << worse << false << 1038;
    QTest::newRow("24 lpcm") << 19 << "60"
                             << "120"
                             << "400" << worse << false << 958;
    QTest::newRow("22 lpcm") << 20 << "55"
                             << "110"
                             << "476" << worse << false << 878;
    QTest::newRow("20 lpcm") << 21 << "50"
                             << "100"
                             << "576" << worse << false << 799;
    QTest::newRow("14 lpcm") << 22 << "35"
                             << "70"
                             << "1176" << worse << false << 559;
    QTest::newRow("10 lpcm") << 23 << "25"
                             << "50"
                             << "2304" << worse << false << 399;
}

void TestScreening::screenFrequencyRows() {
    QFETCH(int, row);
    QFETCH(QString, lpi);
    QFETCH(QString, skandpi);
    QFETCH(QString, shades);
    QFETCH(QString, grade);
    QFETCH(bool, italic);
    QFETCH(int, minimumDpi);

    // Start away from the row so that picking it is a change.
    win->lpcm()->setCurrentIndex(row == 8 ? 9 : 8);
    win->lpcm()->setCurrentIndex(row);
    QCOMPARE(win->lpi()->currentIndex(), row);
    QCOMPARE(win->lpi()->currentText(), lpi);
    QCOMPARE(win->skandpi()->text(), skandpi);
    QCOMPARE(win->savymaara()->toPlainText(), shades);
    QCOMPARE(win->lehtilaatu()->text(), grade);
    QCOMPARE(win->lehtilaatu()->font().italic(), italic);
    QCOMPARE(win->tulostinresminimi()->text(), minimumAdvice(minimumDpi));
}

// Whichever list the person picks from, both end on the same row with everything recomputed.
void TestScreening::pickingEitherList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("lpcm");
    QTest::addColumn<QString>("lpi");
    QTest::addColumn<QString>("skandpi");
    QTest::addColumn<QString>("shades");
    QTest::addColumn<int>("minimumDpi");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("italic");
    QTest::newRow("85 lpi") << "lpi" << 15 << "34"
                            << "85"
                            << "170"
                            << "199" << 1357 << kieliversiot::kSisTekstiLaatuHuono() << true;
    QTest::newRow("54 lpcm") << "lpcm" << 9 << "54"
                             << "135"
                             << "270"
                             << "79" << 2156 << kieliversiot::kSisTekstiLaatuSanomaJaAikakaus() << true;
    QTest::newRow("250 lpi") << "lpi" << 0 << "100"
                             << "250"
                             << "500"
                             << "23" << 3993 << kieliversiot::kSisTekstiLaatuParempiKuinTaidejulkaisu()
                             << false;
    QTest::newRow("10 lpcm") << "lpcm" << 23 << "10"
                             << "25"
                             << "50"
                             << "2304" << 399 << kieliversiot::kSisTekstiLaatuHuono() << false;
}

void TestScreening::pickingEitherList() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, lpcm);
    QFETCH(QString, lpi);
    QFETCH(QString, skandpi);
    QFETCH(QString, shades);
    QFETCH(int, minimumDpi);
    QFETCH(QString, grade);
    QFETCH(bool, italic);

    win->missafocus = QStringLiteral("cma");
    auto *picked = qobject_cast<QComboBox *>(win->controlByName(list));
    QSignalSpy lpcmChanges(win->lpcm(), &QComboBox::currentIndexChanged);
    QSignalSpy lpiChanges(win->lpi(), &QComboBox::currentIndexChanged);
    picked->setCurrentIndex(row);
    // Each list changed once: the partner's nested handler ran nothing more.
    QCOMPARE(lpcmChanges.size(), 1);
    QCOMPARE(lpiChanges.size(), 1);
    QCOMPARE(win->lpcm()->currentText(), lpcm);
    QCOMPARE(win->lpi()->currentText(), lpi);
    QCOMPARE(win->skandpi()->text(), skandpi);
    QCOMPARE(win->savymaara()->toPlainText(), shades);
    QCOMPARE(win->tulostinresminimi()->text(), minimumAdvice(minimumDpi));
    QCOMPARE(win->lehtilaatu()->text(), grade);
    QCOMPARE(win->lehtilaatu()->font().italic(), italic);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QCOMPARE(QApplication::focusWidget(), win->focusHolder());
}

void TestScreening::qualityFactor_data() {
    QTest::addColumn<int>("lpiRow");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("skandpi");
    QTest::newRow("150 lpi x 1.5") << 8 << "1.5"
                                   << "225";
    QTest::newRow("100 lpi x 1.2") << 13 << "1.2"
                                   << "120";
    QTest::newRow("150 lpi x 1") << 8 << "1"
                                 << "150";
    // 212.5 rounds half away from zero.
    QTest::newRow("85 lpi x 2.5") << 15 << "2.5"
                                  << "213";
}

void TestScreening::qualityFactor() {
    QFETCH(int, lpiRow);
    QFETCH(QString, factor);
    QFETCH(QString, skandpi);

    win->lpi()->setCurrentIndex(lpiRow);
    const QString grade = win->lehtilaatu()->text();
    const QString minimum = win->tulostinresminimi()->text();
    const QString shades = win->savymaara()->toPlainText();
    win->missafocus = QStringLiteral("cma");
    win->piks()->setCurrentIndex(win->piks()->findText(factor));
    QCOMPARE(win->piks()->currentText(), factor);
    QCOMPARE(win->skandpi()->text(), skandpi);
    // Only the scan resolution follows the factor.
    QCOMPARE(win->lpi()->currentIndex(), lpiRow);
    QCOMPARE(win->lpcm()->currentIndex(), lpiRow);
    QCOMPARE(win->lehtilaatu()->text(), grade);
    QCOMPARE(win->tulostinresminimi()->text(), minimum);
    QCOMPARE(win->savymaara()->toPlainText(), shades);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

// Printer resolutions at 150 lpi in grey: shades, default-screen advice and the maximum screen
// frequency (15.97 dots per line: 4800 dpi gives 301 lpi, where 16 would give 300).
void TestScreening::printerResolution_data() {
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<QString>("shades");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("4800") << "4800"
                          << "1024" << QString() << maximumAdvice("301 lpi %1 120 lpcm.");
    QTest::newRow("2400") << "2400"
                          << "256" << kieliversiot::kSisTekstiLinajtiheys150()
                          << maximumAdvice("150 lpi %1 60 lpcm.");
    QTest::newRow("1600") << "1600"
                          << "114" << QString() << maximumAdvice("100 lpi %1 40 lpcm.");
    QTest::newRow("800") << "800"
                         << "28" << QString() << maximumAdvice("50 lpi %1 20 lpcm.");
    QTest::newRow("600") << "600"
                         << "16" << kieliversiot::kSisTekstiLinjatiheys85()
                         << maximumAdvice("38 lpi %1 15 lpcm.");
    QTest::newRow("300") << "300"
                         << "4" << kieliversiot::kSisTekstiLinjatiheys60()
                         << maximumAdvice("19 lpi %1 8 lpcm.");
}

void TestScreening::printerResolution() {
    QFETCH(QString, dpi);
    QFETCH(QString, shades);
    QFETCH(QString, advice);
    QFETCH(QString, maximum);

    win->missafocus = QStringLiteral("cma");
    win->tulostusres()->setCurrentIndex(win->tulostusres()->findText(dpi));
    QCOMPARE(win->tulostusres()->currentText(), dpi);
    QCOMPARE(win->savymaara()->toPlainText(), shades);
    QCOMPARE(win->oletus()->text(), advice);
    QCOMPARE(win->linjatiheysmaksimi()->text(), maximum);
    // In grey the scan resolution follows the screen, not the printer.
    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

// Line art hides the screening and scans at the printer resolution; the other modes show it
// again and scan at screen frequency x quality factor.
void TestScreening::colourModes_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("grey") << "bharmaa";
    QTest::newRow("RGB") << "brgb";
    QTest::newRow("CMYK") << "bcmyk";
}

void TestScreening::colourModes() {
    QFETCH(QString, mode);
    auto *button = qobject_cast<QRadioButton *>(win->controlByName(mode));

    win->missafocus = QStringLiteral("cma");
    QTest::mouseClick(win->blineart(), Qt::LeftButton);
    QVERIFY(win->blineart()->isChecked());
    for (QWidget *w : screeningControls())
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    for (QWidget *w :
         {static_cast<QWidget *>(win->tulostusres()), static_cast<QWidget *>(win->skandpi()),
          static_cast<QWidget *>(win->StaticText15()), static_cast<QWidget *>(win->StaticText16())})
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(win->skandpi()->text(), QStringLiteral("1200"));
    QCOMPARE(win->oletus()->text(), QString());
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    // The lists keep their rows behind the scenes.
    QCOMPARE(win->lpi()->currentText(), QStringLiteral("150"));

    win->missafocus = QStringLiteral("cma");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    for (QWidget *w : screeningControls().mid(1))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(win->tulostinresminimi()->isHidden()); // small form
    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    QCOMPARE(win->oletus()->text(), kieliversiot::kSisTekstiLinjatiheys125());
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QCOMPARE(QApplication::focusWidget(), win->focusHolder());
}

// In line art the scan resolution is the printer resolution up to 1200, whether the printer
// resolution is picked in line art or line art is chosen at that resolution.
void TestScreening::lineArtTakesPrinterResolution_data() {
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<QString>("skandpi");
    QTest::newRow("4800") << "4800"
                          << "1200";
    QTest::newRow("2400") << "2400"
                          << "1200";
    QTest::newRow("1600") << "1600"
                          << "1200";
    QTest::newRow("1200") << "1200"
                          << "1200";
    QTest::newRow("800") << "800"
                         << "800";
    QTest::newRow("600") << "600"
                         << "600";
    QTest::newRow("300") << "300"
                         << "300";
}

void TestScreening::lineArtTakesPrinterResolution() {
    QFETCH(QString, dpi);
    QFETCH(QString, skandpi);
    const int row = win->tulostusres()->findText(dpi);

    // Picked in line art.
    win->blineart()->setChecked(true);
    win->tulostusres()->setCurrentIndex(row == 0 ? 1 : 0);
    win->tulostusres()->setCurrentIndex(row);
    QCOMPARE(win->skandpi()->text(), skandpi);
    QCOMPARE(win->oletus()->text(), QString());

    // Line art chosen at that resolution.
    win->bharmaa()->setChecked(true);
    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    win->blineart()->setChecked(true);
    QCOMPARE(win->skandpi()->text(), skandpi);
}

// The large form shows the minimum-resolution advice with the other screening controls.
void TestScreening::minimumAdviceOnlyInLargeForm() {
    win->MuutaSuureksi();
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::LargeHeight);
    win->blineart()->setChecked(true);
    QVERIFY(win->tulostinresminimi()->isHidden());
    win->bcmyk()->setChecked(true);
    for (QWidget *w : screeningControls())
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(win->tulostinresminimi()->text(), minimumAdvice(2396));

    win->MuutaPieneksi();
    win->blineart()->setChecked(true);
    win->brgb()->setChecked(true);
    QVERIFY(win->tulostinresminimi()->isHidden());
}

// Only the digital page takes a typed scan resolution; the page switch does not move the focus.
void TestScreening::pageSelector() {
    win->missafocus = QStringLiteral("cme");
    clickSegment(1);
    QCOMPARE(win->pageShown(), 1);
    QVERIFY(!win->skandpi()->isReadOnly());
    QCOMPARE(win->missafocus, QStringLiteral("cme"));

    clickSegment(0);
    QCOMPARE(win->pageShown(), 0);
    QVERIFY(win->skandpi()->isReadOnly());
    QCOMPARE(win->missafocus, QStringLiteral("cme"));

    // Switching pages from code leaves the read-only state alone.
    win->suoritaSivunVaihto(1);
    QVERIFY(win->skandpi()->isReadOnly());
}

void TestScreening::documentSizeFieldFocus() {
    enter(win->dokkoko());
    QCOMPARE(win->missafocus, QStringLiteral("dokkoko"));
    QTest::mouseClick(win->brgb(), Qt::LeftButton);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
}

// On the scanned page the field is read-only: entering it changes nothing.
void TestScreening::readOnlyScanResolutionIgnoresFocus() {
    QVERIFY(win->skandpi()->isReadOnly());
    enter(win->skandpi());
    QVERIFY(!win->skandpiKentallaFocus);
    QCOMPARE(win->skandpi()->text(), QStringLiteral("300"));
    QCOMPARE(win->lpcm()->currentText(), QStringLiteral("60"));
    QCOMPARE(win->lpi()->currentText(), QStringLiteral("150"));
    QCOMPARE(win->tulostusres()->currentText(), QStringLiteral("1200"));
    QCOMPARE(win->savymaara()->toPlainText(), QStringLiteral("64"));
    QCOMPARE(win->oletus()->text(), kieliversiot::kSisTekstiLinjatiheys125());
    QCOMPARE(win->lehtilaatu()->text(), kieliversiot::kSisTekstiLaatuSanomaJaAikakaus());
}

// On the digital page entering the field clears the screening and the field; the field keeps the
// focus, so the person can type a resolution of their own.
void TestScreening::typingAScanResolution() {
    clickSegment(1);
    omaKentta *field = win->skandpi();
    QVERIFY(!field->isReadOnly());

    enter(field);
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(win->skandpiKentallaFocus);
    QCOMPARE(win->missafocus, QStringLiteral("ikkuna"));
    QCOMPARE(win->lpcm()->currentIndex(), -1);
    QCOMPARE(win->lpi()->currentIndex(), -1);
    QCOMPARE(win->tulostusres()->currentIndex(), -1);
    QCOMPARE(field->text(), QString());
    for (QLabel *label :
         {win->lehtilaatu(), win->tulostinresminimi(), win->oletus(), win->linjatiheysmaksimi()})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    QCOMPARE(win->savymaara()->toPlainText(), QString());

    QTest::keyClicks(field, QStringLiteral("250"));
    QCOMPARE(field->text(), QStringLiteral("250"));
    QCOMPARE(QApplication::focusWidget(), field);

    // Entering again with no rows selected runs no list handler, but the typed value goes.
    QSignalSpy listChanges(win->lpcm(), &QComboBox::currentIndexChanged);
    emit field->GotFocus();
    QCOMPARE(listChanges.size(), 0);
    QCOMPARE(field->text(), QString());

    // Picking a screen frequency writes the scan resolution again and the window takes the focus.
    win->lpcm()->setCurrentIndex(8);
    QCOMPARE(win->lpi()->currentText(), QStringLiteral("150"));
    QCOMPARE(field->text(), QStringLiteral("300"));
    // No printer resolution is chosen yet: no shades.
    QCOMPARE(win->savymaara()->toPlainText(), QStringLiteral("0"));
    QCOMPARE(win->savymaara()->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    QCOMPARE(QApplication::focusWidget(), win->focusHolder());
    QSignalSpy lost(field, &omaKentta::LostFocus);
    if (lost.isEmpty() && win->skandpiKentallaFocus)
        emit field->LostFocus();
    QVERIFY(!win->skandpiKentallaFocus);
}

// With no screen frequency there are no shades to count: the field stays empty, never "inf".
void TestScreening::noScreenFrequency() {
    clickSegment(1);
    enter(win->skandpi());
    win->tulostusres()->setCurrentIndex(1); // "2400"
    QCOMPARE(win->savymaara()->toPlainText(), QString());
    QCOMPARE(win->oletus()->text(), kieliversiot::kSisTekstiLinajtiheys150());
    QCOMPARE(win->linjatiheysmaksimi()->text(), maximumAdvice("150 lpi %1 60 lpcm."));
    QCOMPARE(win->skandpi()->text(), QString());

    // Colour modes without a screen frequency leave the screening controls and the resolution.
    win->skandpi()->setText(QStringLiteral("200"));
    win->blineart()->setChecked(true);
    for (QWidget *w : screeningControls().mid(1))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(win->skandpi()->text(), QStringLiteral("200"));
    QCOMPARE(win->oletus()->text(), QString());
    win->bharmaa()->setChecked(true);
    QCOMPARE(win->skandpi()->text(), QStringLiteral("200"));
    QCOMPARE(win->oletus()->text(), kieliversiot::kSisTekstiLinajtiheys150());
}

QTEST_MAIN(TestScreening)
#include "tst_screening.moc"
