// The main window's life cycle: what the opening leaves, the first activation, moving, the Tab
// key while the window itself holds the focus, closing, and the toolbar shown and hidden around an
// unchanged content area.

#include <QtTest>

#include "app/App.h"
#include "app/Toolbar1.h"
#include "texts/kieliversiot.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "support/windowseams.h"
#include "platform/SegmentedControl.h"
#include "platform/ToolbarVisibility.h"
#include "windows/ResWindow.h"
#include "windows/openwindows.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// Where the centring puts the content area of the given size.
QPoint centred(const QSize &size) {
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 3);
}

// Where the window's content area stands on the screen.
QPoint contentAt(const ZuzivuvWin *win) {
    return win->centralWidget()->mapToGlobal(QPoint(0, 0));
}

// Another window takes the activation, then `win` is activated again (without a window manager
// nothing else moves the activation).
bool activateAgain(QWidget *win) {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    if (!QTest::qWaitFor([win] { return !win->isActiveWindow(); }))
        return false;
    QApplication::setActiveWindow(win);
    return QTest::qWaitFor([win] { return win->isActiveWindow(); });
}

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void firstActivationEmptiesTheOriginalSize();
    void closeItemNamesTheActiveWindow();
    void movesAreRecorded();
    void tabKey_data();
    void tabKey();
    void closingWritesAndEnds();
    void closingWithAnotherWindowOpen();
    void closingWhenThePreferencesCannotBeWritten();
    void quitItemRunsTheClosing();
    void toolbarKeepsTheContentArea();
    void windowFormsBackAndForth();

private:
    ZuzivuvWin *open(Qt::KeyboardModifiers held = Qt::NoModifier);

    QPointer<ZuzivuvWin> win_;
    MainWindowSeams seams_;
};

void TestLifecycle::initTestCase() { QVERIFY(seams_.install()); }

void TestLifecycle::init() {
    QFile::remove(platform::preferencesFilePath());
    App *app = App::instance();
    app->wintop = 0;
    app->winleft = 0;
    app->isoIkkunaKoko = false;
    seams_.reset();
}

void TestLifecycle::cleanup() {
    delete win_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!win_);
}

ZuzivuvWin *TestLifecycle::open(Qt::KeyboardModifiers held) {
    seams_.held = held;
    win_ = ZuzivuvWin::instance();
    return win_;
}

void TestLifecycle::opening_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<bool>("large");
    QTest::newRow("no key") << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Option") << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Option and Shift") << (Qt::AltModifier | Qt::ShiftModifier) << true;
    QTest::newRow("Command") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Command and Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << true;
}

void TestLifecycle::opening() {
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(bool, large);
    ZuzivuvWin *win = open(held);
    // Opened, before the first activation.
    QVERIFY(win->avaaminenmenossa);
    QVERIFY(win->acceptDrops());
    QCOMPARE(App::instance()->isoIkkunaKoko, large);
    QCOMPARE(win->centralWidget()->size(),
             QSize(ZuzivuvWin::DesignedWidth, large ? ZuzivuvWin::LargeHeight : ZuzivuvWin::SmallHeight));
    QCOMPARE(win->GroupBox3()->isVisibleTo(win), large);
    QCOMPARE(win->tulostinresminimi()->isVisibleTo(win), large);
    QVERIFY(!win->Toolbar11()->isVisibleTo(win));
    QVERIFY(!win->NaytaToolbar);
    QCOMPARE(win->SegmentedControl1()->selectedSegment(), 0);
    QCOMPARE(win->pageShown(), 0);
    QVERIFY(win->skandpi()->isReadOnly());
    QCOMPARE(win->mikamitta, QStringLiteral("bmm")); // no preferences file
    QVERIFY(win->bmm()->isChecked());
    QVERIFY(win->bharmaa()->isChecked());
    // Centred by the height of the form taken: 597 after Option or Shift, else 432.
    const QPoint place = centred(win->centralWidget()->size());
    QCOMPARE(place.y(), (QGuiApplication::primaryScreen()->geometry().height() -
                         (large ? ZuzivuvWin::LargeHeight : ZuzivuvWin::SmallHeight)) /
                            3);
    QCOMPARE(contentAt(win), place);

    QVERIFY(QTest::qWaitForWindowExposed(win));
    // The content area, not the frame, stands there: the menu bar above it, and the frame (2 px
    // on the offscreen platform) around the whole.
    QCOMPARE(contentAt(win), place);
    QCOMPARE(win->geometry().top(), place.y() - win->menuBar()->height());
    QVERIFY(win->pos() != place);
    win->activateWindow(); // without a window manager nothing else activates it
    QTRY_VERIFY(!win->avaaminenmenossa);
    // The move event reported where the opening put the window.
    QCOMPARE(App::instance()->wintop, win->pos().y());
    QCOMPARE(App::instance()->winleft, win->pos().x());
}

void TestLifecycle::firstActivationEmptiesTheOriginalSize() {
    ZuzivuvWin *win = open();
    // Texts left in the original size before the window first becomes active.
    win->cma()->setText(QStringLiteral("210"));
    win->cmb()->setText(QStringLiteral("297"));
    QVERIFY(win->avaaminenmenossa);
    win->activateWindow(); // without a window manager nothing else activates it
    QTRY_VERIFY(win->isActiveWindow());
    QCOMPARE(win->cma()->text(), QString());
    QCOMPARE(win->cmb()->text(), QString());
    QVERIFY(!win->avaaminenmenossa);

    // Later activations leave the fields alone.
    win->cma()->setText(QStringLiteral("100"));
    win->cmb()->setText(QStringLiteral("150"));
    QVERIFY(activateAgain(win));
    QCOMPARE(win->cma()->text(), QStringLiteral("100"));
    QCOMPARE(win->cmb()->text(), QStringLiteral("150"));
}

void TestLifecycle::closeItemNamesTheActiveWindow() {
    ZuzivuvWin *win = open();
    win->activateWindow(); // without a window manager nothing else activates it
    QTRY_VERIFY(win->isActiveWindow());
    QVERIFY(win->FileClose());
    const QString expected = kieliversiot::kMenuClose() + QLatin1Char(' ') + win->windowTitle();
    QCOMPARE(win->FileClose()->text(), expected);
    QCOMPARE(expected, QStringLiteral("Close Vantoli")); // with the default texts
    // Another window renames the shared item; the main window names itself again when active.
    win->FileClose()->setText(QStringLiteral("Close Ratio"));
    QVERIFY(activateAgain(win));
    QCOMPARE(win->FileClose()->text(), expected);
}

void TestLifecycle::movesAreRecorded() {
    ZuzivuvWin *win = open();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    const QPoint to = win->screen()->availableGeometry().topLeft() + QPoint(37, 52);
    win->move(to);
    QTRY_COMPARE(App::instance()->winleft, qint64(to.x()));
    QTRY_COMPARE(App::instance()->wintop, qint64(to.y()));
    // The frame's position, which is what moving the window back takes.
    QCOMPARE(win->pos(), to);
}

void TestLifecycle::tabKey_data() {
    QTest::addColumn<QString>("focusToken");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toCmd");
    QTest::newRow("Tab while the window holds the focus")
        << QStringLiteral("ikkuna") << int(Qt::Key_Tab) << true;
    QTest::newRow("another key") << QStringLiteral("ikkuna") << int(Qt::Key_A) << false;
    QTest::newRow("Return") << QStringLiteral("ikkuna") << int(Qt::Key_Return) << false;
    QTest::newRow("Tab after a field had the focus") << QStringLiteral("cma") << int(Qt::Key_Tab) << false;
    QTest::newRow("Tab after the document size had it")
        << QStringLiteral("dokkoko") << int(Qt::Key_Tab) << false;
    QTest::newRow("Tab before anything had it") << QString() << int(Qt::Key_Tab) << false;
}

void TestLifecycle::tabKey() {
    QFETCH(QString, focusToken);
    QFETCH(int, key);
    QFETCH(bool, toCmd);
    ZuzivuvWin *win = open();
    win->activateWindow(); // without a window manager nothing else activates it
    QVERIFY(QTest::qWaitForWindowActive(win));
    win->windowTakesFocus();
    QTRY_COMPARE(QApplication::focusWidget(), win->focusHolder());
    win->missafocus = focusToken;

    QTest::keyClick(win->windowHandle(), Qt::Key(key));
    if (toCmd)
        QCOMPARE(QApplication::focusWidget(), win->cmd());
    else
        QVERIFY(QApplication::focusWidget() != win->cmd());

    // The handler never consumes a key, also not the one it acts on.
    win->windowTakesFocus();
    win->missafocus = focusToken;
    QCOMPARE(win->Event_KeyDown(key == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("a")), false);
}

void TestLifecycle::closingWritesAndEnds() {
    ZuzivuvWin *win = open();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    win->bcmyk()->setChecked(true);
    QVERIFY(seams_.exitCodes.isEmpty());
    QVERIFY(win->close());
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    // The file as the closing wrote it, position as last reported.
    const QByteArray expected =
        "myksikko bmm\rvvari bcmyk\rpikt " + QByteArray::number(App::instance()->wintop) + "\rpikl " +
        QByteArray::number(App::instance()->winleft) + "\rosiv 0\rnaytatyokalupalkki 0\risoikkunakoko 0\r";
    const platform::PreferencesFileContents file = platform::readPreferencesFile();
    QCOMPARE(file.state, platform::PreferencesFileState::Read);
    QCOMPARE(file.bytes, expected);
}

void TestLifecycle::closingWithAnotherWindowOpen() {
    ZuzivuvWin *win = open();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Ratio"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(win->close());
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    QCOMPARE(platform::readPreferencesFile().state, platform::PreferencesFileState::Read);
}

void TestLifecycle::closingWhenThePreferencesCannotBeWritten() {
    // A folder in the file's place: nothing is written, and the program still ends.
    QVERIFY(QDir().mkpath(platform::preferencesFilePath()));
    ZuzivuvWin *win = open();
    QVERIFY(win->close());
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    QVERIFY(QFileInfo(platform::preferencesFilePath()).isDir());
    QVERIFY(QDir(platform::preferencesFilePath()).removeRecursively());
}

// Quit closes the main window like its close button: the preferences are written and the program
// ends with 0, also while an explanation window is in front.
void TestLifecycle::quitItemRunsTheClosing() {
    ZuzivuvWin *win = open();
    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win));
    win->bcm()->setChecked(true);
    QPointer<ResWindow> ratio = showWindowsOf<ResWindow>().value(0);
    QVERIFY(ratio);
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    QAction *quit = win->kMenuFilekMenuLopeta();
    QVERIFY(quit);
    quit->trigger();
    QCOMPARE(seams_.exitCodes, QList<int>{0});
    QVERIFY(!win->isVisible());
    const platform::PreferencesFileContents file = platform::readPreferencesFile();
    QCOMPARE(file.state, platform::PreferencesFileState::Read);
    QVERIFY(file.bytes.startsWith("myksikko bcm\rvvari bharmaa\rpikt "));
    if (ratio)
        ratio->close();
}

void TestLifecycle::toolbarKeepsTheContentArea() {
    ZuzivuvWin *win = open();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    Toolbar1 *bar = win->Toolbar11();
    const QSize content = win->centralWidget()->size();
    const QPoint corner = win->pos();
    const int hiddenHeight = win->height();

    platform::showHideToolbar(win, bar, true);
    QVERIFY(bar->isVisible());
    QCOMPARE(win->centralWidget()->size(), content);
    QVERIFY(win->height() > hiddenHeight);
    QCOMPARE(win->height() - hiddenHeight, bar->height());
    QCOMPARE(win->pos(), corner);
    // The content lies below the toolbar.
    QVERIFY(win->centralWidget()->geometry().top() >= bar->geometry().bottom());

    platform::showHideToolbar(win, bar, false);
    QVERIFY(!bar->isVisible());
    QCOMPARE(win->centralWidget()->size(), content);
    QCOMPARE(win->height(), hiddenHeight);
    QCOMPARE(win->pos(), corner);

    // Twice the same changes nothing; a toolbar of no window of this one is left alone.
    platform::showHideToolbar(win, bar, false);
    QCOMPARE(win->height(), hiddenHeight);
    QToolBar stranger;
    platform::showHideToolbar(win, &stranger, true);
    QCOMPARE(win->height(), hiddenHeight);
    platform::showHideToolbar(nullptr, bar, true);
    QVERIFY(!bar->isVisible());
}

void TestLifecycle::windowFormsBackAndForth() {
    ZuzivuvWin *win = open();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    const int smallHeight = win->height();
    const QPoint corner = win->pos();
    win->MuutaSuureksi();
    QCOMPARE(win->height(), smallHeight + ZuzivuvWin::LargeHeight - ZuzivuvWin::SmallHeight);
    QVERIFY(win->GroupBox3()->isVisible());
    QVERIFY(win->tulostinresminimi()->isVisible());
    // The large form shows the printer-resolution advice in line art too.
    win->blineart()->setChecked(true);
    win->MuutaSuureksi();
    QVERIFY(win->tulostinresminimi()->isVisible());
    win->MuutaPieneksi();
    QCOMPARE(win->height(), smallHeight);
    QVERIFY(!win->GroupBox3()->isVisible());
    QVERIFY(!win->tulostinresminimi()->isVisible());
    QCOMPARE(win->pos(), corner);
    // The forms never record themselves.
    QVERIFY(!App::instance()->isoIkkunaKoko);
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
