// The preferences file as the main window writes it when it closes and reads it when it opens:
// the exact bytes, the settings restored, and files that are damaged, foreign or missing.

#include <QtTest>

#include "app/App.h"
#include "app/Toolbar1.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "platform/SegmentedControl.h"
#include "platform/ToolbarVisibility.h"
#include "support/windowseams.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// What stands in the file's place: nothing, a file, a folder, a link to itself, or a file nobody
// may read.
enum class Place { Nothing, File, Folder, LinkToItself, Locked };

// The screens of this test: a main screen of 1920 x 1080 and, to its right, one of 1920 x 1200.
const QRect mainScreen(0, 0, 1920, 1080);
const QRect rightScreen(1920, 0, 1920, 1200);

// Where the centring puts the content area of the given size.
QPoint centred(const QSize &size) {
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 3);
}

// Where the window's content area stands on the screen.
QPoint contentAt(const ZuzivuvWin *win) {
    return win->centralWidget()->mapToGlobal(QPoint(0, 0));
}

// A stand-in for "as the centring left it" in the expected positions.
const QPoint asOpened(-1, -1);

// The file read back raw; empty when there is none.
QByteArray fileBytes() {
    QFile file(platform::preferencesFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(Place place, const QByteArray &bytes) {
    const QString path = platform::preferencesFilePath();
    QDir(path).removeRecursively();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (place == Place::File || place == Place::Locked) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        if (place == Place::Locked)
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    } else if (place == Place::Folder) {
        QVERIFY(QDir().mkpath(path));
    } else if (place == Place::LinkToItself) {
        QVERIFY(QFile::link(QFileInfo(path).fileName(), path));
    }
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestPreferencesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTripInExactBytes();
    void reading_data();
    void reading();
    void shiftHeldThenTheFileDecidesTheForm();
    void optionHeldIsWrittenAsTheLargeForm();
    void unitSwitchAfterReadingKnowsTheUnit();
    void failedSaveIsReportedAndTheProgramEnds();
    void positionCheckedAsAWhole_data();
    void positionCheckedAsAWhole();

private:
    ZuzivuvWin *open(Qt::KeyboardModifiers held = Qt::NoModifier);
    void closeWindow();

    QPointer<ZuzivuvWin> win_;
    MainWindowSeams seams_;
};

void TestPreferencesWindow::initTestCase() {
    QVERIFY(seams_.install());
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->availableGeometry(), mainScreen);
    QCOMPARE(screens[1]->availableGeometry(), rightScreen);
    QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
}

void TestPreferencesWindow::init() {
    putFile(Place::Nothing, {});
    App *app = App::instance();
    app->wintop = 0;
    app->winleft = 0;
    app->isoIkkunaKoko = false;
    seams_.reset();
}

void TestPreferencesWindow::cleanup() {
    delete win_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win_);
    App::instance()->isoIkkunaKoko = false;
}

ZuzivuvWin *TestPreferencesWindow::open(Qt::KeyboardModifiers held) {
    seams_.held = held;
    win_ = ZuzivuvWin::instance();
    return win_;
}

void TestPreferencesWindow::closeWindow() {
    QVERIFY(win_->close());
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    seams_.exitCodes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win_);
    App::instance()->isoIkkunaKoko = false;
}

void TestPreferencesWindow::roundTripInExactBytes() {
    // First run: no file. The user sets everything the file keeps, then closes the window.
    ZuzivuvWin *win = open();
    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win));
    QTest::mouseClick(win->bcm(), Qt::LeftButton, Qt::NoModifier, QPoint(6, win->bcm()->height() / 2));
    QTest::mouseClick(win->brgb(), Qt::LeftButton, Qt::NoModifier, QPoint(6, win->brgb()->height() / 2));
    QVERIFY(win->bcm()->isChecked());
    QVERIFY(win->brgb()->isChecked());
    win->SegmentedControl1()->setSelectedSegment(1);
    win->suoritaSivunVaihto(1);
    win->NaytaToolbar = true;
    platform::showHideToolbar(win, win->Toolbar11(), true);
    App::instance()->isoIkkunaKoko = true;
    win->MuutaSuureksi();
    const QPoint place = win->screen()->availableGeometry().topLeft() + QPoint(60, 150);
    win->move(place);
    QTRY_COMPARE(App::instance()->wintop, qint64(place.y()));
    QCOMPARE(App::instance()->winleft, qint64(place.x()));

    closeWindow();
    const QByteArray written = "myksikko bcm\rvvari brgb\rpikt " + QByteArray::number(place.y()) + "\rpikl " +
                               QByteArray::number(place.x()) +
                               "\rosiv 1\rnaytatyokalupalkki 1\risoikkunakoko 1\r";
    QCOMPARE(fileBytes(), written);

    // Next run: everything as it was left.
    win = open();
    QCOMPARE(win->pos(), place);
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QCOMPARE(win->pos(), place);
    QVERIFY(win->bcm()->isChecked());
    QVERIFY(!win->bmm()->isChecked());
    QVERIFY(win->brgb()->isChecked());
    QCOMPARE(win->mikamitta, QStringLiteral("bcm"));
    QCOMPARE(win->pageShown(), 1);
    QCOMPARE(win->SegmentedControl1()->selectedSegment(), 1);
    QVERIFY(!win->skandpi()->isReadOnly());
    QVERIFY(win->NaytaToolbar);
    QVERIFY(win->Toolbar11()->isVisible());
    QVERIFY(App::instance()->isoIkkunaKoko);
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::LargeHeight);
    QVERIFY(win->GroupBox3()->isVisible());

    // Closing untouched writes the very same bytes again.
    closeWindow();
    QCOMPARE(fileBytes(), written);
}

void TestPreferencesWindow::reading_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");   // why the file is refused, as the warning gives it
    QTest::addColumn<QString>("unit");   // the unit button checked in the unit group
    QTest::addColumn<bool>("pica");      // the hidden pica button checked too
    QTest::addColumn<QString>("colour"); // the colour button checked
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QPoint>("position"); // the frame's, or asOpened where the centring decides
    QTest::addColumn<QString>("mikamitta");

    const QString mm = QStringLiteral("bmm");
    const QString grey = QStringLiteral("bharmaa");
    auto row = [](const char *name, const QByteArray &bytes, const QString &said = QString()) -> QTestData & {
        return QTest::newRow(name) << Place::File << bytes << said;
    };

    QTest::newRow("no file: the first run") << Place::Nothing << QByteArray() << QString() << mm << false
                                            << grey << 0 << false << false << asOpened << mm;

    // Files as the program writes them.
    row("the example file", "myksikko bmm\rvvari bharmaa\rpikt 120\rpikl 340\rosiv 0\rnaytatyokalupalkki 0\r"
                            "isoikkunakoko 0\r")
        << mm << false << grey << 0 << false << false << QPoint(340, 120) << mm;
    row("everything other than at first", "myksikko bcm\rvvari brgb\rpikt 150\rpikl 60\rosiv 1\r"
                                          "naytatyokalupalkki 1\risoikkunakoko 1\r")
        << QStringLiteral("bcm") << false << QStringLiteral("brgb") << 1 << true << true << QPoint(60, 150)
        << QStringLiteral("bcm");
    row("inches and line art", "myksikko binch\rvvari blineart\r")
        << QStringLiteral("binch") << false << QStringLiteral("blineart") << 0 << false << false << asOpened
        << QStringLiteral("binch");
    row("points and CMYK", "myksikko bpt\rvvari bcmyk\r")
        << QStringLiteral("bpt") << false << QStringLiteral("bcmyk") << 0 << false << false << asOpened
        << QStringLiteral("bpt");
    row("pica beside the unit already selected", "myksikko bpi\r")
        << mm << true << grey << 0 << false << false << asOpened << mm;

    // Files a person may have edited.
    row("the last line of a key decides", "isoikkunakoko 1\rosiv 1\risoikkunakoko 0\rosiv 0\rvvari brgb\r"
                                          "vvari bcmyk\r")
        << mm << false << QStringLiteral("bcmyk") << 0 << false << false << asOpened << mm;
    row("fractions of a position are cut off", "pikt 100.9\rpikl 200.5\r")
        << mm << false << grey << 0 << false << false << QPoint(200, 100) << mm;
    row("a key alone, or two blanks before the value", "osiv\rnaytatyokalupalkki  1\risoikkunakoko\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("fields after the value are ignored", "osiv 1 and more\rnaytatyokalupalkki 1 0\r")
        << mm << false << grey << 1 << true << false << asOpened << mm;
    row("keys and codes in capitals", "MYKSIKKO BCM\rVvari bRGB\r")
        << QStringLiteral("bcm") << false << QStringLiteral("brgb") << 0 << false << false << asOpened
        << QStringLiteral("bcm");

    // Damaged or foreign files: what is not understood changes nothing.
    row("line feeds: one line of nothing known", "myksikko bcm\nvvari brgb\nosiv 1\nnaytatyokalupalkki 1\n"
                                                 "isoikkunakoko 1\n")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("carriage return and line feed: the first line only", "myksikko bcm\r\nvvari brgb\r\nosiv 1\r\n"
                                                              "naytatyokalupalkki 1\r\n")
        << QStringLiteral("bcm") << false << grey << 0 << false << false << asOpened << QStringLiteral("bcm");
    row("unknown keys", "m\xc3\xa4\xc3\xa4rayksikk\xc3\xb6 bcm\rmyksikkobcm\rkoko 5\rvvari brgb\r\r")
        << mm << false << QStringLiteral("brgb") << 0 << false << false << asOpened << mm;
    row("unknown codes", "myksikko bkm\rmyksikko mm\rvvari grey\rvvari bharmaa2\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("osiv 7", "osiv 7\r") << mm << false << grey << 0 << false << false << asOpened << mm;
    row("osiv -1", "osiv -1\r") << mm << false << grey << 0 << false << false << asOpened << mm;
    row("pikt 1e400", "pikt 1e400\rpikl 1e400\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("positions of 0 or below", "pikt 0\rpikl -20\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("positions that are no numbers", "pikt nan\rpikl inf\rpikt 0x40\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("a top below every screen", "pikt 5000\rpikl 60\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("a left beyond every screen", "pikt 80\rpikl 9000\r")
        << mm << false << grey << 0 << false << false << asOpened << mm;
    row("an empty file", "") << mm << false << grey << 0 << false << false << asOpened << mm;
    static const char junk[] = "\x00\xff\xfe\r\x00myksikko bcm\r osiv 1\r\x80\x81\x82\rvvari\x00 brgb\r\r\r";
    row("binary junk", QByteArray(junk, sizeof junk - 1))
        << mm << false << grey << 0 << false << false << asOpened << mm;
    QByteArray huge;
    while (huge.size() <= platform::kMaxPreferencesFileSize)
        huge += "myksikko bcm\rosiv 1\r";
    row("a file too large to be preferences", huge, QStringLiteral("it is larger than 65536 bytes"))
        << mm << false << grey << 0 << false << false << asOpened << mm;
    QTest::newRow("a folder in the file's place")
        << Place::Folder << QByteArray() << QStringLiteral("it is a folder, not a regular file") << mm
        << false << grey << 0 << false << false << asOpened << mm;
    QTest::newRow("a link to itself") << Place::LinkToItself << QByteArray() << qt_error_string(ELOOP) << mm
                                      << false << grey << 0 << false << false << asOpened << mm;
    QTest::newRow("a file nobody may read")
        << Place::Locked << QByteArray("myksikko bcm\rosiv 1\r") << qt_error_string(EACCES) << mm << false
        << grey << 0 << false << false << asOpened << mm;
}

void TestPreferencesWindow::reading() {
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(QString, unit);
    QFETCH(bool, pica);
    QFETCH(QString, colour);
    QFETCH(int, page);
    QFETCH(bool, toolbar);
    QFETCH(bool, large);
    QFETCH(QPoint, position);
    QFETCH(QString, mikamitta);

#if defined(Q_OS_UNIX)
    if (place == Place::Locked && ::geteuid() == 0)
        QSKIP("the superuser reads a file whatever its permissions");
#endif
    putFile(place, bytes);
    // A file that is there but refused is said on one line, and the window opens as without it;
    // whatever else is found is taken or passed over without a word.
    if (said.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral("could not read the settings")));
    else
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Vantoli: could not read the settings from %1: %2")
                                            .arg(platform::preferencesFilePath(), said)));
    ZuzivuvWin *win = open();
    // Where the centring put the content: by the small form, as no key was held.
    const QPoint opening = centred(QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::SmallHeight));
    QVERIFY(QTest::qWaitForWindowExposed(win));

    const QList<QRadioButton *> units = {win->bmm(), win->binch(), win->bcm(), win->bpt()};
    for (QRadioButton *button : units)
        QCOMPARE(button->isChecked(), button->objectName() == unit);
    QCOMPARE(win->bpi()->isChecked(), pica);
    QVERIFY(!win->bpi()->isVisible());
    const QList<QRadioButton *> colours = {win->blineart(), win->bharmaa(), win->brgb(), win->bcmyk()};
    for (QRadioButton *button : colours)
        QCOMPARE(button->isChecked(), button->objectName() == colour);

    QCOMPARE(win->pageShown(), page);
    QCOMPARE(win->SegmentedControl1()->selectedSegment(), page);
    QCOMPARE(win->skandpi()->isReadOnly(), page == 0);

    QCOMPARE(win->NaytaToolbar, toolbar);
    QCOMPARE(win->Toolbar11()->isVisible(), toolbar);

    QCOMPARE(App::instance()->isoIkkunaKoko, large);
    QCOMPARE(win->centralWidget()->height(), large ? ZuzivuvWin::LargeHeight : ZuzivuvWin::SmallHeight);
    QCOMPARE(win->GroupBox3()->isVisible(), large);

    // A toolbar shown after the centring keeps the frame in place and pushes the content down.
    const QPoint toolbarAbove(0, toolbar ? win->Toolbar11()->height() : 0);
    if (position == asOpened)
        QCOMPARE(contentAt(win) - toolbarAbove, opening);
    else
        QCOMPARE(win->pos(), position);
    QTRY_COMPARE(App::instance()->wintop, qint64(win->pos().y()));
    QCOMPARE(App::instance()->winleft, qint64(win->pos().x()));

    // The unit the size fields are in is always known after the reading.
    QCOMPARE(win->mikamitta, mikamitta);

    // Reading never changes the file; a folder in its place stays a folder.
    if (place == Place::File)
        QCOMPARE(fileBytes(), bytes);
    if (place == Place::Folder)
        QVERIFY(QFileInfo(platform::preferencesFilePath()).isDir());
}

void TestPreferencesWindow::shiftHeldThenTheFileDecidesTheForm() {
    putFile(Place::File, "isoikkunakoko 0\r");
    ZuzivuvWin *win = open(Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::SmallHeight);
    QVERIFY(!win->GroupBox3()->isVisible());
    QVERIFY(!win->tulostinresminimi()->isVisible());
    QVERIFY(!App::instance()->isoIkkunaKoko);
    // The window was centred in the large form and is not centred again.
    QCOMPARE(contentAt(win), centred(QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::LargeHeight)));
    closeWindow();
    QVERIFY(fileBytes().endsWith("isoikkunakoko 0\r"));
}

void TestPreferencesWindow::optionHeldIsWrittenAsTheLargeForm() {
    ZuzivuvWin *win = open(Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::LargeHeight);
    QCOMPARE(contentAt(win), centred(QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::LargeHeight)));
    closeWindow();
    QVERIFY(fileBytes().endsWith("osiv 0\rnaytatyokalupalkki 0\risoikkunakoko 1\r"));
}

void TestPreferencesWindow::unitSwitchAfterReadingKnowsTheUnit() {
    // A file that names the unit already selected checks no button anew, so no unit switch runs
    // and records the unit; the reading records it itself.
    putFile(Place::File, "myksikko bmm\r");
    ZuzivuvWin *win = open();
    QCOMPARE(win->mikamitta, QStringLiteral("bmm"));
    closeWindow();
    putFile(Place::File, "vvari brgb\r");
    win = open();
    QCOMPARE(win->mikamitta, QStringLiteral("bmm"));
}

void TestPreferencesWindow::failedSaveIsReportedAndTheProgramEnds() {
    // A folder in the file's place cannot be replaced: closing says so on one line, leaves the
    // folder as it was and ends the program all the same.
    putFile(Place::Folder, {});
    open();
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Vantoli: could not save the settings to %1: "
                                                   "there is a folder in its place, not a "
                                                   "regular file")
                                        .arg(platform::preferencesFilePath())));
    closeWindow();
    QVERIFY(QFileInfo(platform::preferencesFilePath()).isDir());
}

// The stored Top and Left are taken together, and only where a strip of the window's title bar of
// at least 100 x 20 px lies on one screen; otherwise the window stays centred.
void TestPreferencesWindow::positionCheckedAsAWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QPoint>("position"); // the frame's, or asOpened

    // The right screen reaches 120 px lower than the main one.
    QTest::newRow("below the main screen's foot, on the right screen")
        << QByteArray("pikt 1150\rpikl 2000\r") << QPoint(2000, 1150);
    QTest::newRow("left before top") << QByteArray("pikl 2000\rpikt 1150\r") << QPoint(2000, 1150);
    QTest::newRow("corner off every screen, title bar on the right one")
        << QByteArray("pikt 1150\rpikl 1800\r") << QPoint(1800, 1150);
    QTest::newRow("on the main screen") << QByteArray("pikt 1050\rpikl 100\r") << QPoint(100, 1050);
    QTest::newRow("20 px of title bar high") << QByteArray("pikt 1180\rpikl 2000\r") << QPoint(2000, 1180);
    QTest::newRow("100 px of title bar wide") << QByteArray("pikt 500\rpikl 3740\r") << QPoint(3740, 500);
    QTest::newRow("19 px of title bar high") << QByteArray("pikt 1181\rpikl 2000\r") << asOpened;
    QTest::newRow("99 px of title bar wide") << QByteArray("pikt 500\rpikl 3741\r") << asOpened;
    QTest::newRow("1 px of title bar high") << QByteArray("pikt 1199\rpikl 2000\r") << asOpened;
    QTest::newRow("1 px of title bar wide") << QByteArray("pikt 500\rpikl 3839\r") << asOpened;
    QTest::newRow("below every screen") << QByteArray("pikt 1200\rpikl 2000\r") << asOpened;
    QTest::newRow("the last of a key decides")
        << QByteArray("pikt 5000\rpikl 9000\rpikt 1150\rpikl 2000\r") << QPoint(2000, 1150);
    QTest::newRow("the last of a key decides, off every screen")
        << QByteArray("pikt 1150\rpikl 2000\rpikt 1300\r") << asOpened;
}

void TestPreferencesWindow::positionCheckedAsAWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(QPoint, position);
    putFile(Place::File, bytes);
    ZuzivuvWin *win = open();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    if (position == asOpened)
        QCOMPARE(contentAt(win), centred(QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::SmallHeight)));
    else
        QCOMPARE(win->pos(), position);
    QTRY_COMPARE(App::instance()->wintop, qint64(win->pos().y()));
    QCOMPARE(App::instance()->winleft, qint64(win->pos().x()));
}

// Two screens side by side (see mainScreen and rightScreen), set up for the offscreen platform
// before the application starts.
int main(int argc, char **argv) {
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [
            {"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080},
            {"name": "right", "x": 1920, "y": 0, "width": 1920, "height": 1200}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPreferencesWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preferences_window.moc"
