// The main window's toolbar, and the program's pictures: loaded from the resources, kept once
// loaded, and a toolbar button's picture rendered only when the button is first drawn.

#include <QtTest>

#include "app/Toolbar1.h"
#include "app/pictures.h"
#include "support/stubtranslator.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

// Tests Toolbar1's items, captions, clicks and placement, and the picture helpers: the resource
// pictures, NamedPicture and deferredIcon.
class TestToolbar : public QObject {
    Q_OBJECT
private slots:
    void fiveItemsInOrder();
    void captionsInTheUsersLanguage();
    void buttonsReportTheirClick();
    void fixedInPlaceWithoutContextMenu();
    void picturesFromTheResources_data();
    void picturesFromTheResources();
    void pictureKeptAfterFirstLoad();
    void failedLoadTriedAgain();
    void pictureRenderedWhenFirstDrawn();
    void unreadablePictureAskedForOnce();
};

// The five actions are held in the order ToolItem4, ToolItem1, ToolItem5, ToolItem2, ToolItem3,
// which is not their numeric order. Only items whose Toolbar1::style is 0 carry an icon. For
// ToolItem1 the style is 0, so the expected isNull is (0 != 0), which is false.
void TestToolbar::fiveItemsInOrder() {
    Toolbar1 toolbar;
    const QList<QAction *> items = toolbar.actions();
    QCOMPARE(items.size(), 5);
    const QList<QAction *> fields{toolbar.ToolItem4, toolbar.ToolItem1, toolbar.ToolItem5, toolbar.ToolItem2,
                                  toolbar.ToolItem3};
    QCOMPARE(items, fields);
    const QStringList names{"ToolItem4", "ToolItem1", "ToolItem5", "ToolItem2", "ToolItem3"};
    const QStringList captions{"Untitled", "Ratio", "Untitled", "Halftone dot", "Untitled"};
    const QList<int> styles{6, 0, 5, 0, 6};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        QCOMPARE(Toolbar1::style(items[i]), styles[i]);
        QVERIFY(items[i]->isEnabled());
        QCOMPARE(items[i]->icon().isNull(), styles[i] != 0);
    }
}

// The translator is present only while the toolbar is built, yet the caption keeps "Suhde"
// afterwards, so captions are read at construction. ToolItem2 has nothing filed and keeps its
// default.
void TestToolbar::captionsInTheUsersLanguage() {
    StubTranslator translator;
    translator.texts.insert(QStringLiteral("kieliversiot.kPainikePikselikerroin"), QStringLiteral("Suhde"));
    QCoreApplication::installTranslator(&translator);
    Toolbar1 toolbar;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(toolbar.ToolItem1->text(), "Suhde");
    QCOMPARE(toolbar.ToolItem2->text(), "Halftone dot");
}

// The buttons are clicked in the order ToolItem2, then ToolItem1, so the spy records "Halftone
// dot" first. The Action signal's first argument is the clicked QAction. Each button's icon must
// match its resource picture pixel for pixel.
void TestToolbar::buttonsReportTheirClick() {
    QMainWindow window;
    auto *toolbar = new Toolbar1;
    window.addToolBar(toolbar);
    window.setCentralWidget(new QWidget);
    window.resize(596, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(toolbar, &Toolbar1::Action);
    for (QAction *item : {toolbar->ToolItem2, toolbar->ToolItem1}) {
        auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(item));
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        const QPixmap shown = button->icon().pixmap(QSize(32, 32));
        QCOMPARE(shown.toImage(), (item == toolbar->ToolItem1 ? pikselikerroin() : rasteripiste()).toImage());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[0][0].value<QAction *>()->text(), "Halftone dot");
    QCOMPARE(clicks[1][0].value<QAction *>()->text(), "Ratio");
    // The two buttons stand between the stretching spacers, centred across the window.
    const QRect ratio = toolbar->widgetForAction(toolbar->ToolItem1)->geometry();
    const QRect dot = toolbar->widgetForAction(toolbar->ToolItem2)->geometry();
    QVERIFY(ratio.right() < dot.left());
    // The midpoint between the Ratio button's left edge and the dot button's right edge must lie
    // within 20 pixels of the toolbar's centre. With a 596-pixel-wide toolbar the centre is 298,
    // so the midpoint may fall anywhere from 278 to 318.
    QVERIFY(qAbs((ratio.left() + dot.right()) / 2 - toolbar->width() / 2) <= 20);
}

// The toolbar can be neither moved nor floated. The context-menu event is sent straight to it, and
// no popup may be active afterwards.
void TestToolbar::fixedInPlaceWithoutContextMenu() {
    QMainWindow window;
    auto *toolbar = new Toolbar1;
    window.addToolBar(toolbar);
    window.setCentralWidget(new QWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!toolbar->isMovable());
    QVERIFY(!toolbar->isFloatable());
    QCOMPARE(toolbar->contextMenuPolicy(), Qt::PreventContextMenu);
    // A right click on the toolbar opens no menu (not even the main window's toolbar menu).
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), toolbar->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(toolbar, &event);
    QVERIFY(!QApplication::activePopupWidget());
}

// Sizes are compared in device-independent pixels, so a display scale factor does not change the
// expected values.
void TestToolbar::picturesFromTheResources_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("program icon") << quorvelikoni2_64() << QSize(64, 64);
    QTest::newRow("Ratio icon") << pikselikerroin() << QSize(32, 32);
    QTest::newRow("Halftone dot icon") << rasteripiste() << QSize(32, 32);
    QTest::newRow("halftone-dot illustration") << Rasteripistekuva() << QSize(1000, 447);
}

// Every third pixel in each direction is compared with the centre pixel, and the loop stops at the
// first difference. A 32 by 32 icon gives 11 by 11, or 121, samples.
void TestToolbar::picturesFromTheResources() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    // Something is drawn: the picture is not one flat colour.
    const QImage image = picture.toImage();
    const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = image.pixel(x, y) != first;
    QVERIFY(varied);
}

// Equal cache keys on two calls mean both pixmaps share the same data, so each picture is read
// once and then kept.
void TestToolbar::pictureKeptAfterFirstLoad() {
    QCOMPARE(Rasteripistekuva().cacheKey(), Rasteripistekuva().cacheKey());
    QCOMPARE(pikselikerroin().cacheKey(), pikselikerroin().cacheKey());
}

// The path lies in a fresh temporary directory and does not exist yet. Each get() that fails logs
// a warning matching cannotRead and returns a null pixmap. ignoreMessage fails the test if that
// warning does not come, so the second get() shows that a failure is not remembered and the read
// is tried again. The path is regex-escaped because it may contain dots and other metacharacters.
void TestToolbar::failedLoadTriedAgain() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("puuttuva.svg"));
    NamedPicture picture(path);
    // Each failed load says so.
    const QRegularExpression cannotRead(
        QStringLiteral("^Vantoli: could not read the picture %1: ").arg(QRegularExpression::escape(path)));
    QTest::ignoreMessage(QtWarningMsg, cannotRead);
    QVERIFY(picture.get().isNull());
    QTest::ignoreMessage(QtWarningMsg, cannotRead);
    QVERIFY(picture.get().isNull());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\">"
               "<rect width=\"8\" height=\"6\" fill=\"#000\"/></svg>");
    file.close();
    // Once the file holds an 8 by 6 SVG, the same NamedPicture loads it.
    const QPixmap loaded = picture.get();
    QVERIFY(!loaded.isNull());
    QCOMPARE(loaded.deviceIndependentSize().toSize(), QSize(8, 6));

    QVERIFY(file.remove()); // kept: not read again
    QCOMPARE(picture.get().cacheKey(), loaded.cacheKey());

    // A new NamedPicture on the same path reads the garbled file afresh and warns again.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    NamedPicture broken(path);
    QTest::ignoreMessage(QtWarningMsg, cannotRead);
    QVERIFY(broken.get().isNull());
}

namespace {
// Counts calls to either picture producer below. The tests that use it reset it to 0 first.
int renders = 0;
QPixmap countedPicture() {
    ++renders;
    return rasteripiste();
}
QPixmap unreadablePicture() {
    ++renders;
    return {};
}
} // namespace

// A button's picture is rendered when the button is first drawn: a toolbar that stays hidden
// renders nothing, and the first showing draws the picture itself.
void TestToolbar::pictureRenderedWhenFirstDrawn() {
    renders = 0;
    QMainWindow window;
    auto *toolbar = new QToolBar;
    // The icon size matches the 32 by 32 pixmap compared below.
    toolbar->setIconSize(QSize(32, 32));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction *item = toolbar->addAction(QStringLiteral("Dot"));
    item->setIcon(deferredIcon(&countedPicture));
    window.addToolBar(toolbar);
    window.setCentralWidget(new QWidget);
    // The toolbar is hidden before the window is shown, so its button is never painted until the
    // toolbar appears.
    toolbar->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The deferred icon already counts as non-null before anything has been rendered.
    QVERIFY(!item->icon().isNull());
    QCOMPARE(renders, 0);

    toolbar->show();
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(item));
    QVERIFY(button);
    // grab() paints the button off screen, and that painting is what asks for the picture.
    button->grab();
    QVERIFY(renders > 0);
    QCOMPARE(item->icon().pixmap(QSize(32, 32)).toImage(), rasteripiste().toImage());
    // Once made, the picture is kept.
    const int afterFirst = renders;
    button->grab();
    QCOMPARE(renders, afterFirst);
}

// A button whose picture cannot be read stays without it; drawing it again reads nothing more
// (and reports nothing more).
void TestToolbar::unreadablePictureAskedForOnce() {
    // The icon reports non-null even though its producer returns a null pixmap. Two requests lead
    // to a single call, so the failed result is kept as well.
    renders = 0;
    const QIcon icon = deferredIcon(&unreadablePicture);
    QVERIFY(!icon.isNull());
    QVERIFY(icon.pixmap(QSize(32, 32)).isNull());
    QVERIFY(icon.pixmap(QSize(32, 32)).isNull());
    QCOMPARE(renders, 1);
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
