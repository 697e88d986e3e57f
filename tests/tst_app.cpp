/*
 * Tests the application object, its file types, window centring, the donation menu items and the
 * about item. Every test works on the same App and MenuBar1 instances. initTestCase hands http and
 * https URLs to a UrlCatcher, builds the file types, gives the application its menu bar and
 * installs the menu handlers; init empties the catcher before each test. Tests that change App
 * fields put the old values back and call AddMenuHandlers again, so later tests see the build's
 * own settings. main sets up two offscreen screens before the QApplication exists.
 */
#include <QtTest>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/mitat.h"
#include "support/declaredversion.h"
#include "texts/version.h"

#include <QAction>
#include <QDesktopServices>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>

// Catches what the program would open in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order of opening; init clears it before each test.
    QList<QUrl> opened;
public slots:
    // setUrlHandler finds this slot by its name "open" and calls it with the QUrl, so name and
    // signature must stay as they are.
    void open(const QUrl &url) { opened << url; }
};

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void oneApplicationObject();
    void fieldsStartAtZero();
    void versionData();

    void fileTypes();
    void fileTypesBuiltOnce();
    void kuvatAcceptsItsExtensions_data();
    void kuvatAcceptsItsExtensions();

    void centring_data();
    void centring();
    void centringPlacesTheContentArea();

    void donationItemsDisabledWhileUnset();
    void donationPages_data();
    void donationPages();
    void aboutItemShowsTheAboutWindow();

private:
    // A member, so it lives as long as the handlers registered in initTestCase, which stay until
    // cleanupTestCase.
    UrlCatcher catcher;
};

void TestApp::initTestCase() {
    // Both schemes go to the catcher, so a donation page (an https address) is recorded and not
    // opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    // fileTypesBuiltOnce calls this a second time and expects the same objects back.
    FileTypes::_Initialize();
    App::instance()->setMenuBar(MenuBar1::instance());
    // Runs once the menu bar is the application's; donationPages calls it again after changing the
    // donation fields.
    App::instance()->AddMenuHandlers();
}

void TestApp::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestApp::init() {
    catcher.opened.clear();
}

void TestApp::oneApplicationObject() {
    QVERIFY(App::instance());
    // Two calls give the same object, and the bar set in initTestCase is seen through the MenuBar
    // field.
    QCOMPARE(App::instance(), App::instance());
    QCOMPARE(App::instance()->MenuBar, MenuBar1::instance());
}

void TestApp::fieldsStartAtZero() {
    const App *app = App::instance();
    // No test here writes these fields, so they keep the values they had when the object was made.
    QCOMPARE(app->wintop, 0);
    QCOMPARE(app->winleft, 0);
    QCOMPARE(app->resWintop, 0);
    QCOMPARE(app->resWinleft, 0);
    QCOMPARE(app->rastiktop, 0);
    QCOMPARE(app->rastikleft, 0);
    QCOMPARE(app->isoIkkunaKoko, false);
}

// The version fields hold the version that CMakeLists.txt declares; the short version is its major
// and minor number, and the long one names it.
void TestApp::versionData() {
    const QVersionNumber declared = declaredVersion();
    // Three parts are required, so the micro number compared below exists.
    QCOMPARE(declared.segmentCount(), 3);
    QCOMPARE(version::MajorVersion, declared.majorVersion());
    QCOMPARE(version::MinorVersion, declared.minorVersion());
    QCOMPARE(version::BugVersion, declared.microVersion());
    QCOMPARE(version::ShortVersion(), declaredShortVersion());
    // The long text must contain "Vantoli " followed by the short version.
    QVERIFY(version::LongVersion().contains(QStringLiteral("Vantoli ") + version::ShortVersion()));
}

void TestApp::fileTypes() {
    const FileType *text = FileTypes::Text();
    const FileType *kuvat = FileTypes::Kuvat();
    QVERIFY(text && kuvat);
    QCOMPARE(text->Name, "text");
    QVERIFY(text->Extensions.isEmpty());
    QCOMPARE(text->MacType, "TEXT");
    QCOMPARE(text->MacCreator.size(), 4);
    QVERIFY(text->Imported);
    QCOMPARE(kuvat->Name, "kuvat");
    // The order matters: QStringList comparison is element by element.
    QCOMPARE(kuvat->Extensions, QStringList({".jpg", ".tif", ".tiff", ".png", ".gif", ".psd"}));
    QVERIFY(kuvat->MacType.isEmpty() && kuvat->MacCreator.isEmpty() && kuvat->MimeType.isEmpty());
    QVERIFY(kuvat->Imported);
    // The list holds exactly the two types, text first.
    QCOMPARE(FileTypes::pAllFileTypes(), QList<const FileType *>({text, kuvat}));
    QCOMPARE(FileTypes::byName(QStringLiteral("kuvat")), kuvat);
    QCOMPARE(FileTypes::byName(QStringLiteral("text")), text);
    // Lookup by name is case-sensitive.
    QCOMPARE(FileTypes::byName(QStringLiteral("Kuvat")), nullptr);
}

void TestApp::fileTypesBuiltOnce() {
    const FileType *kuvat = FileTypes::Kuvat();
    // A second build neither replaces the kuvat object nor adds types.
    FileTypes::_Initialize();
    QCOMPARE(FileTypes::Kuvat(), kuvat);
    QCOMPARE(FileTypes::pAllFileTypes().size(), 2);
}

// Only the end of the name counts, case does not, and each listed extension includes its point, so
// "ajpg" and "a.jpg.txt" fail and ".jpeg" is simply not listed.
void TestApp::kuvatAcceptsItsExtensions_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("jpg") << "/tmp/scan.jpg" << true;
    QTest::newRow("upper case") << "SCAN.JPG" << true;
    QTest::newRow("mixed case tiff") << "a.TiFf" << true;
    QTest::newRow("tif") << "a.tif" << true;
    QTest::newRow("png") << "a.png" << true;
    QTest::newRow("gif") << "a.gif" << true;
    QTest::newRow("psd") << "layers.psd" << true;
    QTest::newRow("jpeg is not listed") << "a.jpeg" << false;
    QTest::newRow("text") << "notes.txt" << false;
    QTest::newRow("extension without point") << "ajpg" << false;
    QTest::newRow("extension in the middle") << "a.jpg.txt" << false;
    QTest::newRow("no name") << "" << false;
}

void TestApp::kuvatAcceptsItsExtensions() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QCOMPARE(FileTypes::isKuvat(fileName), accepted);
}

// Left is half the free width and top a third of the free height, each truncated toward zero.
// Example: (1440 − 596) / 2 = 422 and (900 − 432) / 3 = 156; a free width of −5 gives −2.5,
// truncated to −2, not −3; large form: 684 / 2 = 342 and 203 / 3 = 67.67, giving 67.
void TestApp::centring_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("main window on 1440 x 900") << QSize(1440, 900) << QSize(596, 432) << QPoint(422, 156);
    QTest::newRow("free width 845 truncates") << QSize(1441, 900) << QSize(596, 432) << QPoint(422, 156);
    QTest::newRow("free height 469") << QSize(1440, 901) << QSize(596, 432) << QPoint(422, 156);
    QTest::newRow("free width -5") << QSize(591, 900) << QSize(596, 432) << QPoint(-2, 156);
    QTest::newRow("free height -7") << QSize(1440, 425) << QSize(596, 432) << QPoint(422, -2);
    QTest::newRow("exact fit") << QSize(596, 432) << QSize(596, 432) << QPoint(0, 0);
    QTest::newRow("large form") << QSize(1280, 800) << QSize(596, 597) << QPoint(342, 67);
}

void TestApp::centring() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, place);
    // Only sizes are passed, so the place is relative to the screen's own top-left.
    QCOMPARE(mitat::keskitysPaikka(screen, window), place);
}

namespace {

// Where the content area of the given size belongs: on the primary screen, wherever that stands,
// centred across it with a third of the free height above.
QPoint centredOnPrimary(QSize content) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Dividing by 2.0 and truncating reproduces the truncation toward zero of the expected rows: a
    // free width of −101 gives −50.
    const int left = static_cast<int>(std::trunc((screen.width() - content.width()) / 2.0));
    const int top = static_cast<int>(std::trunc((screen.height() - content.height()) / 3.0));
    // The primary screen's offset is added, so a screen away from the origin shows whether
    // placement takes it into account.
    return screen.topLeft() + QPoint(left, top);
}

} // namespace

// The content area lands on the centred place, the menu bar and the title bar above it; the window
// frame (2 px wide on the offscreen platform) is not what is placed. The primary screen stands
// right of another one here, away from the origin (see main()).
void TestApp::centringPlacesTheContentArea() {
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    // Only the offscreen setup from main is known; on other platforms the screen layout is not
    // checked.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(primary.left() > 0 && primary.top() > 0);
    }

    QMainWindow window;
    auto *content = new QWidget;
    content->setFixedSize(596, 432);
    window.setCentralWidget(content);
    window.setMenuBar(MenuBar1::instance()->buildMenuBar(&window));
    // The window keeps the size of the content plus the menu bar, so the place worked out for the
    // content stays valid.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Called before show, on a window not yet shown.
    mitat::keskitaIkkuna(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = centredOnPrimary(QSize(596, 432));
    QCOMPARE(content->mapToGlobal(QPoint(0, 0)), place);
    QVERIFY(primary.contains(QRect(place, content->size())));
    QCOMPARE(window.screen(), QGuiApplication::primaryScreen());
    QVERIFY(window.menuBar()->height() > 0);
    // The window's top-left lies one menu bar height above the content, so the menu bar sits
    // between the title bar and the content.
    QCOMPARE(window.geometry().topLeft(), place - QPoint(0, window.menuBar()->height()));
    QVERIFY(window.frameGeometry().top() <= window.geometry().top());

    // A window already shown, elsewhere, is placed the same way.
    window.move(place + QPoint(-200, 150));
    // QTRY_ waits for the move to take effect on the shown window before it is centred again.
    QTRY_COMPARE(window.pos(), place + QPoint(-200, 150));
    mitat::keskitaIkkuna(&window);
    QTRY_COMPARE(content->mapToGlobal(QPoint(0, 0)), place);
    // Centring moves the window without resizing the content.
    QCOMPARE(content->size(), QSize(596, 432));

    // A window without a central widget: its own area is the content.
    QWidget plain;
    plain.resize(200, 100);
    mitat::keskitaIkkuna(&plain);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // With no central widget, the whole widget's geometry is the centred rectangle.
    QCOMPARE(plain.geometry(), QRect(centredOnPrimary(QSize(200, 100)), QSize(200, 100)));

    // A window larger than the screen stands out past its top-left, by the same arithmetic.
    QWidget large;
    // Free width −101 gives −50.5, truncated to −50; free height −31 gives −10.33, truncated to
    // −10.
    large.resize(primary.width() + 101, primary.height() + 31);
    mitat::keskitaIkkuna(&large);
    QCOMPARE(large.geometry().topLeft(), primary.topLeft() + QPoint(-50, -10));
    QCOMPARE(large.geometry().topLeft(), centredOnPrimary(large.size()));
    // A null window is accepted; the test only needs the call to return.
    mitat::keskitaIkkuna(nullptr);
}

void TestApp::donationItemsDisabledWhileUnset() {
    // This build has no donation settings (the default).
    const App *app = App::instance();
    // This test checks only the unset case; donationPages covers set values.
    if (!app->donationHost.isEmpty())
        QSKIP("built with donation settings");
    const MenuBar1 *bar = MenuBar1::instance();
    QVERIFY(!bar->item(QStringLiteral("kMenuLahjoitaEUR"))->isEnabled());
    QVERIFY(!bar->item(QStringLiteral("kMenuLahjoitaUSD"))->isEnabled());
    QVERIFY(!bar->item(QStringLiteral("MenuMuokkausLahjoita"))->isEnabled());
    // Called directly, the EUR action returns false; dispatch by name also returns false, and
    // nothing reaches the catcher.
    QVERIFY(!App::instance()->_kMenuLahjoitaEUR_Action());
    QVERIFY(!MenuBar1::instance()->dispatch(QStringLiteral("kMenuLahjoitaUSD")));
    QVERIFY(catcher.opened.isEmpty());
}

void TestApp::donationPages_data() {
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("eur");
    QTest::addColumn<QString>("usd");
    // An empty expected means no page opens and the item is disabled. In "USD unset" the host is
    // set, so the donation item in the edit menu stays enabled while the USD item does not.
    QTest::addColumn<QString>("expected");
    QTest::newRow("EUR")
        << "kMenuLahjoitaEUR"
        << "pay.example.org"
        << "EURBUTTON0001"
        << "USDBUTTON0002"
        << "https://pay.example.org/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=EURBUTTON0001";
    QTest::newRow("USD")
        << "kMenuLahjoitaUSD"
        << "pay.example.org"
        << "EURBUTTON0001"
        << "USDBUTTON0002"
        << "https://pay.example.org/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=USDBUTTON0002";
    QTest::newRow("USD unset") << "kMenuLahjoitaUSD"
                               << "pay.example.org"
                               << "EURBUTTON0001"
                               << ""
                               << "";
    QTest::newRow("no host") << "kMenuLahjoitaEUR"
                             << ""
                             << "EURBUTTON0001"
                             << "USDBUTTON0002"
                             << "";
}

void TestApp::donationPages() {
    QFETCH(QString, itemName);
    QFETCH(QString, host);
    QFETCH(QString, eur);
    QFETCH(QString, usd);
    QFETCH(QString, expected);
    App *app = App::instance();
    // App is shared by all tests, so its donation fields are saved here and written back at the
    // end.
    const QString oldHost = app->donationHost, oldEur = app->donationButtonEUR,
                  oldUsd = app->donationButtonUSD;
    app->donationHost = host;
    app->donationButtonEUR = eur;
    app->donationButtonUSD = usd;
    // Item enabling is worked out when the handlers are added, so it must run after the fields
    // change.
    app->AddMenuHandlers();

    QAction *item = MenuBar1::instance()->item(itemName);
    QCOMPARE(item->isEnabled(), !expected.isEmpty());
    QCOMPARE(MenuBar1::instance()->item(QStringLiteral("MenuMuokkausLahjoita"))->isEnabled(),
             !host.isEmpty());
    // An enabled item opens the page here once and dispatch opens it again, so two identical URLs
    // are expected.
    item->trigger(); // a disabled item does nothing
    // dispatch returns true exactly when a page is opened.
    QCOMPARE(MenuBar1::instance()->dispatch(itemName), !expected.isEmpty());
    if (expected.isEmpty()) {
        QVERIFY(catcher.opened.isEmpty());
    } else {
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened.at(0).toString(), expected);
        QCOMPARE(catcher.opened.at(1).toString(), expected);
    }

    app->donationHost = oldHost;
    app->donationButtonEUR = oldEur;
    app->donationButtonUSD = oldUsd;
    // Handlers are added again so later tests see the build's own settings.
    app->AddMenuHandlers();
}

void TestApp::aboutItemShowsTheAboutWindow() {
    App *app = App::instance();
    // The real callable is kept so it can be put back; the counter stands in for it meanwhile.
    const auto showTheWindow = app->showAboutWindow;
    QVERIFY(showTheWindow);
    int shown = 0;
    app->showAboutWindow = [&shown] { ++shown; };
    // The action reports false but still shows the window once.
    QVERIFY(!app->_AppleOhjelmasta_Action());
    QCOMPARE(shown, 1);
    // The menu item triggers the same action.
    MenuBar1::instance()->item(QStringLiteral("AppleOhjelmasta"))->trigger();
    QCOMPARE(shown, 2);
    app->showAboutWindow = showTheWindow;
}

// On the offscreen platform the test runs on two screens, the primary one right of the other and
// lower, so that nothing placed on it lands at the origin by chance. (Qt's offscreen platform takes
// the screen whose name sorts first as the primary one.)
int main(int argc, char *argv[]) {
    // The configuration file lives in this directory; it exists until main returns, which covers
    // the QApplication's lifetime.
    QTemporaryDir setUp;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = setUp.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (!setUp.isValid() || !file.open(QIODevice::WriteOnly)) {
            qCritical("no screen configuration could be written");
            return 1;
        }
        // The primary screen sits at 1920, 120, right of and below the side screen at the origin,
        // so a place that ignores the screen's offset is off by those amounts.
        file.write(R"({"screens": [
            {"name": "primary", "x": 1920, "y": 120, "width": 1920, "height": 1080,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "side", "x": 0, "y": 0, "width": 1920, "height": 1200,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        // The platform argument now carries the configuration file; it has to be set before the
        // QApplication below reads it.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
