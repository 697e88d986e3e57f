/*
 * Checks the ratio window (ResWindow), the halftone-dots window (Rasteriikkuna) and the About
 * window (Ohjelmasta), together with their links to the menu bar and to App. The helpers open a
 * window of a kind through showWindowsOf, count open ones through openWindowsOf, and reach the App
 * fields that keep a kind's position. init closes every top-level window and zeroes those fields,
 * so each test starts with no window open and no position stored. After a close, settle must run
 * before a test can see the window deleted. The tests cover kept positions, one window per kind,
 * the Close item, each window's layout and keys, and a dark palette.
 */
#include <QtTest>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "texts/kieliversiot.h"
#include "app/pictures.h"
#include "support/declaredversion.h"
#include "windows/Ohjelmasta.h"
#include "windows/Rasteriikkuna.h"
#include "windows/ResWindow.h"
#include "windows/openwindows.h"
#include "windows/windowkit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>

namespace {

// Lets closed windows finish deleting themselves.
void settle() {
    // Carries out pending deleteLater requests, which a plain processEvents call here does not
    // perform. The processEvents after it handles whatever those deletions post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Closes every top-level window, then lets the closed windows delete themselves.
void closeAll() {
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
}

// The kept position of one kind of window in the application object.
struct Kept {
    // Pointers into the App singleton, so a value written through them is what the next window of
    // that kind reads on opening.
    qint64 *top;
    qint64 *left;
};

// Any kind other than "ratio" maps to the halftone window's fields.
Kept keptFor(const QString &kind) {
    App *app = App::instance();
    if (kind == QLatin1String("ratio"))
        return {&app->resWintop, &app->resWinleft};
    return {&app->rastiktop, &app->rastikleft};
}

// Opens the window of the kind, or returns the one already open, as oneWindowPerKind checks.
QMainWindow *openKind(const QString &kind) {
    if (kind == QLatin1String("ratio"))
        return showWindowsOf<ResWindow>().first();
    return showWindowsOf<Rasteriikkuna>().first();
}

int openCount(const QString &kind) {
    if (kind == QLatin1String("ratio"))
        return int(openWindowsOf<ResWindow>().size());
    return int(openWindowsOf<Rasteriikkuna>().size());
}

// HSL lightness on the 0 to 255 scale.
int lightness(const QColor &c) {
    return c.toHsl().lightness();
}

// Light text at 235 on backgrounds from 30 to 60. The text stands 175 to 205 lightness steps from
// its background.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(235, 235, 235));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return p;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keptPosition_data();
    void keptPosition();
    void noCreepOverReopening_data();
    void noCreepOverReopening();

    void oneWindowPerKind_data();
    void oneWindowPerKind();
    void oneAboutWindow();
    void aboutCommandShowsOneWindow();

    void closeItemFollowsActiveWindow();
    void closeItemClosesActiveWindowOnly();

    void ratioWindowContent();
    void explanationScrollsWhenItDoesNotFit();
    void explanationCannotBeChanged();
    void ratioControlsKeepPlaceOnResize();
    void returnPressesClose_data();
    void returnPressesClose();
    void otherKeysDoNotClose();

    void halftoneWindowContent();

    void aboutWindowContent();
    void aboutClosesOnClick_data();
    void aboutClosesOnClick();

    void darkSchemeKeepsTextReadable();
};

void TestWindows::init() {
    closeAll();
    App *app = App::instance();
    // A position of zero in both fields counts as nothing stored.
    app->resWintop = app->resWinleft = 0;
    app->rastiktop = app->rastikleft = 0;
}

void TestWindows::cleanup() {
    closeAll();
}

// The rows pin down the rule that a stored place is used only when top is above 0, whatever left
// is. Top 0 or -40 keeps the platform's place, while top 1 with left 17 moves the window, and so
// does top 150 with left 0 or -60.
void TestWindows::keptPosition_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<bool>("moved");
    for (const char *kind : {"ratio", "halftone"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s: nothing stored", kind) << k << qint64(0) << qint64(0) << false;
        QTest::addRow("%s: top 0, left stored", kind) << k << qint64(0) << qint64(333) << false;
        QTest::addRow("%s: top below 0", kind) << k << qint64(-40) << qint64(333) << false;
        QTest::addRow("%s: both stored", kind) << k << qint64(200) << qint64(300) << true;
        QTest::addRow("%s: top 1", kind) << k << qint64(1) << qint64(17) << true;
        QTest::addRow("%s: left 0", kind) << k << qint64(150) << qint64(0) << true;
        QTest::addRow("%s: left below 0", kind) << k << qint64(150) << qint64(-60) << true;
    }
}

void TestWindows::keptPosition() {
    QFETCH(QString, kind);
    QFETCH(qint64, top);
    QFETCH(qint64, left);
    QFETCH(bool, moved);

    // Where the platform places a window of this kind when nothing is stored.
    QMainWindow *first = openKind(kind);
    // The first opening, with nothing stored, learns where the platform itself places a window of
    // this kind.
    const QPoint defaultPlace = first->frameGeometry().topLeft();
    first->close();
    settle();

    Kept kept = keptFor(kind);
    *kept.top = top;
    *kept.left = left;
    QMainWindow *window = openKind(kind);
    QCoreApplication::processEvents();
    const QPoint expected = moved ? QPoint(int(left), int(top)) : defaultPlace;
    QCOMPARE(window->frameGeometry().topLeft(), expected);
    QCOMPARE(window->pos(), expected);
    // The move is reported with the place just taken: neither stored value is lost.
    if (moved) {
        QCOMPARE(*kept.top, top);
        QCOMPARE(*kept.left, left);
    }
}

void TestWindows::noCreepOverReopening_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("ratio") << "ratio";
    QTest::newRow("halftone") << "halftone";
}

// move() on a top-level window places its frame. After five close-and-reopen rounds, the frame,
// the content and the stored values must all stay put. A window that stored its content position
// but restored it as the frame position would creep by the frame's thickness on every round.
void TestWindows::noCreepOverReopening() {
    QFETCH(QString, kind);
    QMainWindow *window = openKind(kind);
    // The user drags the window by its frame.
    window->move(300, 200);
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    QCOMPARE(frame.topLeft(), QPoint(300, 200));
    Kept kept = keptFor(kind);
    QCOMPARE(QPoint(int(*kept.left), int(*kept.top)), frame.topLeft());

    for (int round = 0; round < 5; ++round) {
        window->close();
        settle();
        window = openKind(kind);
        QCoreApplication::processEvents();
        QCOMPARE(window->frameGeometry().topLeft(), frame.topLeft());
        QCOMPARE(window->geometry().topLeft(), content.topLeft());
        QCOMPARE(QPoint(int(*kept.left), int(*kept.top)), frame.topLeft());
    }
}

void TestWindows::oneWindowPerKind_data() {
    // Uses the same two kinds as noCreepOverReopening.
    noCreepOverReopening_data();
}

// Asking for the kind three times while its window is minimised returns that same window,
// restored. After close, the count drops to 0 at once, before deletion. Once the window is
// deleted, opening the kind makes a new, visible window.
void TestWindows::oneWindowPerKind() {
    QFETCH(QString, kind);
    QCOMPARE(openCount(kind), 0);
    QPointer<QMainWindow> first = openKind(kind);
    QVERIFY(first->isVisible());
    first->showMinimized();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(openKind(kind), first.data());
    QCOMPARE(openCount(kind), 1);
    QVERIFY(!first->isMinimized());

    first->close();
    QCOMPARE(openCount(kind), 0);
    settle();
    QVERIFY(first.isNull());
    QPointer<QMainWindow> second = openKind(kind);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(openCount(kind), 1);
}

// After close, instance() returns a new window even before the old one is deleted. The check again
// != about runs before settle, and only after settle is the old window gone, leaving the list with
// just the new one.
void TestWindows::oneAboutWindow() {
    QVERIFY(openWindowsOf<Ohjelmasta>().isEmpty());
    QPointer<Ohjelmasta> about = Ohjelmasta::instance();
    QVERIFY(about->isVisible());
    QCOMPARE(Ohjelmasta::instance(), about.data());
    QCOMPARE(Ohjelmasta::instance(), about.data());
    QCOMPARE(openWindowsOf<Ohjelmasta>().size(), 1);

    about->close();
    QVERIFY(openWindowsOf<Ohjelmasta>().isEmpty());
    QPointer<Ohjelmasta> again = Ohjelmasta::instance();
    QVERIFY(again != about);
    QVERIFY(again->isVisible());
    settle();
    QVERIFY(about.isNull());
    QCOMPARE(openWindowsOf<Ohjelmasta>(), QList<Ohjelmasta *>{again.data()});
}

// AddMenuHandlers is called first so that dispatch reaches a handler. Dispatching the About
// command opens one About window. Dispatching it again while the ratio window is active opens no
// second one and makes the existing one active again.
void TestWindows::aboutCommandShowsOneWindow() {
    App::instance()->AddMenuHandlers();
    QVERIFY(!MenuBar1::instance()->dispatch(QStringLiteral("AppleOhjelmasta")));
    const QList<Ohjelmasta *> first = openWindowsOf<Ohjelmasta>();
    QCOMPARE(first.size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(first.first()));

    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    MenuBar1::instance()->dispatch(QStringLiteral("AppleOhjelmasta"));
    QCOMPARE(openWindowsOf<Ohjelmasta>(), first);
    QVERIFY(QTest::qWaitForWindowActive(first.first()));
}

// The ratio window's FileClose() is the menu bar's own FileClose item, so renaming it changes the
// menu. Here its text reads "Close " followed by the active window's title.
void TestWindows::closeItemFollowsActiveWindow() {
    QAction *closeItem = MenuBar1::instance()->item(QStringLiteral("FileClose"));
    QVERIFY(closeItem);

    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    QCOMPARE(ratio->FileClose(), closeItem);
    QCOMPARE(closeItem->text(), QStringLiteral("Close Ratio"));

    Rasteriikkuna *dots = showWindowsOf<Rasteriikkuna>().first();
    QVERIFY(QTest::qWaitForWindowActive(dots));
    QCOMPARE(closeItem->text(), QStringLiteral("Close Halftone dots"));

    bringToFront(ratio);
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    QCOMPARE(closeItem->text(), QStringLiteral("Close Ratio"));

    // The About window renames nothing; a closed window leaves the text as it was.
    Ohjelmasta *about = Ohjelmasta::instance();
    bringToFront(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(closeItem->text(), QStringLiteral("Close Ratio"));
    ratio->close();
    settle();
    QCOMPARE(closeItem->text(), QStringLiteral("Close Ratio"));
}

// FileClose closes only the active window. The halftone window stays open and visible until it is
// made active itself.
void TestWindows::closeItemClosesActiveWindowOnly() {
    QPointer<Rasteriikkuna> dots = showWindowsOf<Rasteriikkuna>().first();
    QPointer<ResWindow> ratio = showWindowsOf<ResWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    MenuBar1::instance()->dispatch(QStringLiteral("FileClose"));
    settle();
    QVERIFY(ratio.isNull());
    QVERIFY(dots);
    QVERIFY(dots->isVisible());

    bringToFront(dots);
    QVERIFY(QTest::qWaitForWindowActive(dots));
    MenuBar1::instance()->dispatch(QStringLiteral("FileClose"));
    settle();
    QVERIFY(dots.isNull());
}

// The geometry is fixed. The button is centred in the 354-pixel width, since 137 + 80 / 2 = 177,
// and the text area leaves 20 pixels on each side, since 20 + 314 = 334. Each "\r" of the source
// text is shown as "\n", so every "\r\r" becomes an empty line.
void TestWindows::ratioWindowContent() {
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QCOMPARE(ratio->windowTitle(), QStringLiteral("Ratio"));
    QCOMPARE(ratio->centralWidget()->size(), QSize(354, 394));
    QCOMPARE(ratio->StaticText1()->text(), QStringLiteral("Scan resolution for a halftone image:"));
    QVERIFY(ratio->StaticText1()->font().bold());
    QCOMPARE(ratio->PushButton1()->text(), QStringLiteral("Close"));
    QVERIFY(ratio->PushButton1()->isDefault());
    QCOMPARE(ratio->PushButton1()->geometry(), QRect(137, 344, 80, 20));
    QCOMPARE(ratio->EditField1()->geometry(), QRect(20, 59, 314, 249));

    // Five paragraphs, each pair parted by an empty line; no carriage return shows.
    const QString shown = ratio->EditField1()->toPlainText();
    QVERIFY(!shown.contains(QLatin1Char('\r')));
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 5);
    QVERIFY(paragraphs.first().startsWith(QStringLiteral("The ratio for the quality printing is 2")));
    QVERIFY(paragraphs.last().endsWith(QStringLiteral("smaller ratio is enough.")));
    QString original = kieliversiot::kTekstiPikselikerroinSelitys();
    QCOMPARE(shown, original.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// Horizontal scrolling is switched off, so lines wrap. A 24-pixel font makes the text overflow,
// and after scrolling to the maximum, the end of the last block must lie inside the viewport.
void TestWindows::explanationScrollsWhenItDoesNotFit() {
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QPlainTextEdit *text = ratio->EditField1();
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A large font: the text no longer fits, so the area scrolls down to its last line.
    QFont large = text->font();
    large.setPixelSize(24);
    text->setFont(large);
    QCoreApplication::processEvents();
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    QTextCursor last(text->document()->lastBlock());
    last.movePosition(QTextCursor::EndOfBlock);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect(last)));
}

// The explanation ignores typing, Backspace and Delete, but Ctrl+A still selects it all.
void TestWindows::explanationCannotBeChanged() {
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QPlainTextEdit *text = ratio->EditField1();
    const QString before = text->toPlainText();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), before);
    // but it can be selected
    QVERIFY(text->textCursor().hasSelection());
}

// The window can be narrower than 354, yet growing it to 700 by 800 moves and stretches none of
// the three controls.
void TestWindows::ratioControlsKeepPlaceOnResize() {
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    const QRect button = ratio->PushButton1()->geometry();
    const QRect text = ratio->EditField1()->geometry();
    const QRect heading = ratio->StaticText1()->geometry();
    QVERIFY(ratio->minimumWidth() < 354);
    ratio->resize(700, 800);
    QCoreApplication::processEvents();
    QCOMPARE(ratio->PushButton1()->geometry(), button);
    QCOMPARE(ratio->EditField1()->geometry(), text);
    QCOMPARE(ratio->StaticText1()->geometry(), heading);
}

// An empty focus sends the key to the window itself. Keypad Enter carries KeypadModifier, as a
// real keypad key would.
void TestWindows::returnPressesClose_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return on the button") << "PushButton1" << int(Qt::Key_Return) << 0;
    QTest::newRow("Return in the explanation") << "EditField1" << int(Qt::Key_Return) << 0;
    QTest::newRow("Return on the window") << "" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter in the explanation")
        << "EditField1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Return, or keypad Enter, from any of these places clicks PushButton1 exactly once, and the
// window closes. It leaves the list of open windows at once and is deleted after settle.
void TestWindows::returnPressesClose() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPointer<ResWindow> ratio = showWindowsOf<ResWindow>().first();
    QWidget *target = focus.isEmpty() ? static_cast<QWidget *>(ratio) : ratio->findChild<QWidget *>(focus);
    QVERIFY(target);
    QSignalSpy clicked(ratio->PushButton1(), &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(openWindowsOf<ResWindow>().isEmpty());
    settle();
    QVERIFY(ratio.isNull());
}

// Escape, Down, Ctrl+Return and a plain letter all leave the window open.
void TestWindows::otherKeysDoNotClose() {
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QTest::keyClick(ratio->EditField1(), Qt::Key_Escape);
    QTest::keyClick(ratio->EditField1(), Qt::Key_Down);
    QTest::keyClick(ratio->EditField1(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(ratio, Qt::Key_X);
    QCOMPARE(openWindowsOf<ResWindow>().size(), 1);
    QVERIFY(ratio->isVisible());
}

// The canvas is 1000 by 447 with a 20-pixel margin all round, giving the 1040 by 487 central
// widget. Its backdrop is the shared illustration pixmap, whose size is checked in
// device-independent pixels.
void TestWindows::halftoneWindowContent() {
    Rasteriikkuna *dots = showWindowsOf<Rasteriikkuna>().first();
    QCOMPARE(dots->windowTitle(), QStringLiteral("Halftone dots"));
    QCOMPARE(dots->centralWidget()->size(), QSize(1040, 487));
    QCOMPARE(dots->Canvas1()->geometry(), QRect(20, 20, 1000, 447));
    QCOMPARE(dots->Canvas1()->backdrop().cacheKey(), Rasteripistekuva().cacheKey());
    // The illustration is drawn to the canvas's size and fills it whole, from its top left.
    QVERIFY(!dots->Canvas1()->backdrop().isNull());
    QCOMPARE(dots->Canvas1()->backdropRect(), dots->Canvas1()->rect());
    const QPixmap picture = dots->Canvas1()->backdrop();
    QCOMPARE((QSizeF(picture.size()) / picture.devicePixelRatio()).toSize(), QSize(1000, 447));
    // A backdrop is painted at the top left, as a canvas paints one, not centred.
    QPixmap small(100, 50);
    small.fill(Qt::black);
    dots->Canvas1()->setBackdrop(small);
    QCOMPARE(dots->Canvas1()->backdropRect(), QRect(0, 0, 100, 50));
    dots->Canvas1()->setBackdrop(picture);
    // Not resizable, not zoomable.
    QCOMPARE(dots->minimumSize(), dots->maximumSize());
    QVERIFY(!(dots->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dots->windowFlags() & Qt::WindowMinimizeButtonHint);
    dots->resize(400, 300);
    QCoreApplication::processEvents();
    QCOMPARE(dots->centralWidget()->size(), QSize(1040, 487));
}

void TestWindows::aboutWindowContent() {
    Ohjelmasta *about = Ohjelmasta::instance();
    // A fixed 286 by 244 window without minimise or maximise buttons and without a menu bar.
    QCOMPARE(about->size(), QSize(286, 244));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    // No visible title. The title handed to the platform is not empty, since Qt gives an empty one
    // the program's name in its place (on X11 the title bar would read "Vantoli").
    QVERIFY(about->windowHandle());
    const QString title = about->windowHandle()->title();
    QVERIFY(!title.isEmpty());
    QVERIFY(title.trimmed().isEmpty());
    QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!about->findChild<QMenuBar *>());

    QCOMPARE(about->Label1()->text(), QStringLiteral("Vantoli"));
    QVERIFY(about->Label1()->font().bold());
    // The version that CMakeLists.txt declares, by its major and minor number.
    QCOMPARE(about->StaticText1()->text(), QStringLiteral("Version  ") + declaredShortVersion());
    QCOMPARE(about->Label3()->text(), kieliversiot::kKaannettyKielelle());
    QVERIFY(!about->Label2()->text().isEmpty());
    for (QLabel *label : {about->StaticText1(), about->Label1(), about->Label2(), about->Label3()}) {
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        // Each line shows whole and stands centred in the window.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        // QRect::center() gives (left + right) / 2. A label spanning the full width, from 0 to
        // 285, therefore centres at 142.
        QCOMPARE(label->geometry().center().x(), 142);
    }
    QCOMPARE(about->Canvas1()->geometry(), QRect(111, 30, 80, 80));
    QCOMPARE(about->Canvas1()->backdrop().cacheKey(), quorvelikoni2_64().cacheKey());
    // The icon stands over the middle of the texts.
    QVERIFY(!about->Canvas1()->backdrop().isNull());
    const QRect icon = about->Canvas1()->backdropRect().translated(about->Canvas1()->pos());
    QVERIFY(about->Canvas1()->geometry().contains(icon));
    // The icon's centre must lie within 1 pixel of half the window's width, 143.
    QVERIFY(qAbs(icon.center().x() - about->width() / 2) <= 1);
}

// An empty target means the window itself, clicked at (8, 8). Every other target is clicked at its
// centre.
void TestWindows::aboutClosesOnClick_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("background") << "";
    QTest::newRow("icon") << "Canvas1";
    QTest::newRow("name") << "Label1";
    QTest::newRow("version") << "StaticText1";
    QTest::newRow("copyright") << "Label2";
    QTest::newRow("translator") << "Label3";
}

// A left click anywhere in the About window closes it.
void TestWindows::aboutClosesOnClick() {
    QFETCH(QString, target);
    QPointer<Ohjelmasta> about = Ohjelmasta::instance();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QWidget *clicked = target.isEmpty() ? static_cast<QWidget *>(about) : about->findChild<QWidget *>(target);
    QVERIFY(clicked);
    const QPoint at = target.isEmpty() ? QPoint(8, 8) : clicked->rect().center();
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(openWindowsOf<Ohjelmasta>().isEmpty());
    settle();
    QVERIFY(about.isNull());
}

// The light palette is saved first and restored at the end for the tests that follow. A widget
// counts as readable when its foreground and background roles differ by at least 128 in lightness.
// Under darkPalette, 235 against 40 gives 195.
void TestWindows::darkSchemeKeepsTextReadable() {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(darkPalette());
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    Rasteriikkuna *dots = showWindowsOf<Rasteriikkuna>().first();
    Ohjelmasta *about = Ohjelmasta::instance();
    QCoreApplication::processEvents();

    auto readable = [](QWidget *w) {
        const QPalette p = w->palette();
        return qAbs(lightness(p.color(w->foregroundRole())) - lightness(p.color(w->backgroundRole()))) >= 128;
    };
    QVERIFY(readable(ratio->StaticText1()));
    QVERIFY(readable(ratio->PushButton1()));
    for (QLabel *label : {about->StaticText1(), about->Label1(), about->Label2(), about->Label3()})
        QVERIFY2(readable(label), qPrintable(label->objectName()));

    // The explanation is black on white by design, in every scheme.
    const QPalette text = ratio->EditField1()->palette();
    QCOMPARE(text.color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(text.color(QPalette::Base), QColor(Qt::white));
    // The halftone picture stands on white.
    QCOMPARE(dots->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    // Pixel (5, 5) falls in the 20-pixel margin outside the canvas, so this checks the window's
    // own background rather than the illustration.
    QCOMPARE(dots->centralWidget()->grab().toImage().pixelColor(5, 5), QColor(Qt::white));

    QApplication::setPalette(light);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
