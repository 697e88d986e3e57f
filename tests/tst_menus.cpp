// The main window's menu items (Close, the toolbar item and the grey-levels item of the View menu,
// their texts before a menu shows) and its toolbar buttons, which bring the ratio and halftone-dot
// windows forward or open them.

#include <QtTest>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Toolbar1.h"
#include "texts/kieliversiot.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "support/stubtranslator.h"
#include "windows/Rasteriikkuna.h"
#include "windows/ResWindow.h"
#include "windows/openwindows.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

namespace {

// Lets closed windows finish deleting themselves.
void settle() {
    // Deferred deletes are not run by processEvents alone, so the posted DeferredDelete events are
    // sent first and whatever they post is then processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Closes every ratio and halftone-dot window among the top-level widgets, then settles, so that
// the next count starts from zero.
void closeExplanationWindows() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ResWindow *>(w) || qobject_cast<Rasteriikkuna *>(w))
            w->close();
    settle();
}

// "ratio" selects ResWindow. Any other string, "halftone" included, counts Rasteriikkuna windows.
int openCount(const QString &kind) {
    if (kind == QLatin1String("ratio"))
        return int(openWindowsOf<ResWindow>().size());
    return int(openWindowsOf<Rasteriikkuna>().size());
}

// Uses the same kind mapping but returns the windows themselves, so tests can compare them by
// identity.
QList<QWidget *> openOfKind(const QString &kind) {
    QList<QWidget *> found;
    if (kind == QLatin1String("ratio")) {
        for (ResWindow *w : openWindowsOf<ResWindow>())
            found.append(w);
    } else {
        for (Rasteriikkuna *w : openWindowsOf<Rasteriikkuna>())
            found.append(w);
    }
    return found;
}

QString otherKind(const QString &kind) {
    return kind == QLatin1String("ratio") ? QStringLiteral("halftone") : QStringLiteral("ratio");
}

// Opens the View menu as the user would (so the window prepares its items), reads one item's
// text and closes the menu again.
QString textWhenViewMenuShows(QAction *item) {
    // The text is read straight after popup with no event processing, so whatever prepares the
    // item must run while the menu is being shown.
    QMenu *view = MenuBar1::instance()->menu(QStringLiteral("Sisalto"));
    view->popup(QPoint(0, 0));
    const QString text = item->text();
    view->hide();
    return text;
}

} // namespace

// Every slot shares the one main window from ZuzivuvWin::instance(). init resets it to the front,
// with isoIkkunaKoko false and the toolbar hidden, and closeItemClosesMainWindow deletes it.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolbarButtonKeepsOneWindowPerKind_data();
    void toolbarButtonKeepsOneWindowPerKind();
    void toolbarButtonBringsForwardEveryOpenWindow();
    void spacingItemsDoNothing();
    void buttonCaptionsComparedWithCurrentTexts();

    void toolbarItem();
    void greyLevelsItem();
    void formAndToolbarTogether();
    void viewItemTextsFollowLanguage();
    void viewItemsBelongToMainWindow();

    void closeItemFollowsActiveWindow();
    // Closes the main window: keep it last.
    void closeItemClosesMainWindow();

private:
    // ToolItem1 is the ratio button and ToolItem2 the halftone-dot button.
    QAction *button(const QString &kind) const {
        return kind == QLatin1String("ratio") ? win->Toolbar11()->ToolItem1 : win->Toolbar11()->ToolItem2;
    }
    // Toggles through the menu handler only when NaytaToolbar differs from the wanted state, then
    // forces visibility. Activating the layout brings geometry up to date before tests measure it.
    void setToolbarShown(bool shown) {
        if (win->NaytaToolbar != shown)
            win->_MenuSisaltoShowToolbar_Action();
        // An opening that left the toolbar showing while its field says hidden is put right here.
        win->Toolbar11()->setVisible(shown);
        win->layout()->activate();
    }

    // Once closing deletes the window, this pointer reads null rather than dangling, so init's
    // QVERIFY catches any later use.
    QPointer<ZuzivuvWin> win;
};

void TestMenus::initTestCase() {
    // Points QStandardPaths at test locations, so stored settings are kept apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    win = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

void TestMenus::init() {
    closeExplanationWindows();
    QVERIFY(win);
    bringToFront(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    win->MuutaPieneksi();
    // Each test starts from the small form with the toolbar hidden, which is the state the View
    // item tests measure from.
    App::instance()->isoIkkunaKoko = false;
    setToolbarShown(false);
}

void TestMenus::cleanup() {
    closeExplanationWindows();
}

void TestMenus::toolbarButtonKeepsOneWindowPerKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    // title is the window title each kind must carry, taken from the current texts.
    QTest::newRow("Ratio") << QStringLiteral("ratio") << kieliversiot::kIkkunaPikselikerroin();
    QTest::newRow("Halftone dot") << QStringLiteral("halftone") << kieliversiot::kIkkunaRasteriIkkuna();
}

void TestMenus::toolbarButtonKeepsOneWindowPerKind() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    setToolbarShown(true);
    // The toolbar's own button for the action, so it can be clicked as the user would click it.
    QToolButton *tool = qobject_cast<QToolButton *>(win->Toolbar11()->widgetForAction(button(kind)));
    QVERIFY(tool);
    QVERIFY(tool->isVisible());

    // The first click opens one; later clicks bring that one forward and open no other.
    QCOMPARE(openCount(kind), 0);
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(openCount(kind), 1);
    QPointer<QWidget> first = openOfKind(kind).first();
    QCOMPARE(first->windowTitle(), title);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(openCount(otherKind(kind)), 0);

    bringToFront(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    // Minimised so that the later clicks must restore the window as well as raise it.
    first->showMinimized();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(openOfKind(kind), QList<QWidget *>{first.data()});
    QVERIFY(!first->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The other kind's button neither closes nor reuses this one.
    emit win->Toolbar11()->Action(button(otherKind(kind)));
    QCOMPARE(openCount(otherKind(kind)), 1);
    QCOMPARE(openOfKind(kind), QList<QWidget *>{first.data()});

    // Closed by the user, it is opened anew at the next click.
    first->close();
    // The count drops as soon as the window closes, before settle deletes it.
    QCOMPARE(openCount(kind), 0);
    settle();
    QVERIFY(first.isNull());
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(openCount(kind), 1);
    QVERIFY(openOfKind(kind).first()->isVisible());
    QCOMPARE(openCount(otherKind(kind)), 1);
}

void TestMenus::toolbarButtonBringsForwardEveryOpenWindow() {
    // Two ratio windows made some other way: the button shows both and adds none.
    auto *one = new ResWindow;
    auto *two = new ResWindow;
    one->showMinimized();
    two->showMinimized();
    emit win->Toolbar11()->Action(win->Toolbar11()->ToolItem1);
    QCOMPARE(openCount(QStringLiteral("ratio")), 2);
    QVERIFY(!one->isMinimized());
    QVERIFY(!two->isMinimized());
    QCOMPARE(openCount(QStringLiteral("halftone")), 0);
}

void TestMenus::spacingItemsDoNothing() {
    Toolbar1 *bar = win->Toolbar11();
    for (QAction *spacing : {bar->ToolItem4, bar->ToolItem5, bar->ToolItem3}) {
        QVERIFY(Toolbar1::style(spacing) != Toolbar1::PushButton);
        emit bar->Action(spacing);
    }
    // Neither a null action nor an unknown action opens anything, and the main window stays
    // active.
    emit bar->Action(nullptr);
    QAction stranger(QStringLiteral("Ratio window"));
    emit bar->Action(&stranger);
    QCOMPARE(openCount(QStringLiteral("ratio")), 0);
    QCOMPARE(openCount(QStringLiteral("halftone")), 0);
    QVERIFY(win->isActiveWindow());
}

void TestMenus::buttonCaptionsComparedWithCurrentTexts() {
    // Lives on the stack, so it is removed before it goes out of scope. Any windows it leads to
    // opening are closed by cleanup.
    StubTranslator translator;
    translator.texts.insert(QStringLiteral("kieliversiot.kPainikePikselikerroin"), QStringLiteral("Suhde"));
    translator.texts.insert(QStringLiteral("kieliversiot.kPainikeRasteripiste"),
                            QStringLiteral("Rasteripiste"));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    // A caption in the language in force now is recognised; the default text no longer is.
    QAction ratio(QStringLiteral("Suhde"));
    QAction stale(QStringLiteral("Halftone dot"));
    emit win->Toolbar11()->Action(&stale);
    QCOMPARE(openCount(QStringLiteral("halftone")), 0);
    emit win->Toolbar11()->Action(&ratio);
    QCOMPARE(openCount(QStringLiteral("ratio")), 1);
    QAction dots(QStringLiteral("Rasteripiste"));
    emit win->Toolbar11()->Action(&dots);
    QCOMPARE(openCount(QStringLiteral("halftone")), 1);

    QCoreApplication::removeTranslator(&translator);
}

void TestMenus::toolbarItem() {
    QAction *item = win->MenuSisaltoShowToolbar();
    QVERIFY(item);
    // The window's accessor returns the shared registry item itself, not a copy.
    QCOMPARE(item, MenuBar1::instance()->item(QStringLiteral("MenuSisaltoShowToolbar")));
    Toolbar1 *bar = win->Toolbar11();
    QWidget *content = win->centralWidget();

    QVERIFY(!win->NaytaToolbar);
    QCOMPARE(textWhenViewMenuShows(item), QStringLiteral("Show Toolbar"));
    // Measured with the toolbar hidden, for comparison after each toggle.
    const int hiddenHeight = win->height();
    const int hiddenContentTop = content->geometry().top();

    // Chosen once: the toolbar shows above the content, which keeps its size; the window grows.
    item->trigger();
    QVERIFY(win->NaytaToolbar);
    QVERIFY(bar->isVisible());
    QCOMPARE(content->size(), QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::SmallHeight));
    QVERIFY(content->geometry().top() > hiddenContentTop);
    // The window grows by exactly the toolbar's room. For example, a content top moving from 22 to
    // 52 means a window 30 px taller.
    QCOMPARE(win->height(), hiddenHeight + content->geometry().top() - hiddenContentTop);
    QVERIFY(bar->geometry().bottom() < content->geometry().top());
    QCOMPARE(textWhenViewMenuShows(item), QStringLiteral("Hide Toolbar"));

    // Chosen again: back as before.
    item->trigger();
    QVERIFY(!win->NaytaToolbar);
    QVERIFY(!bar->isVisible());
    QCOMPARE(content->size(), QSize(ZuzivuvWin::DesignedWidth, ZuzivuvWin::SmallHeight));
    QCOMPARE(content->geometry().top(), hiddenContentTop);
    QCOMPARE(win->height(), hiddenHeight);
    QCOMPARE(textWhenViewMenuShows(item), QStringLiteral("Show Toolbar"));
}

void TestMenus::greyLevelsItem() {
    QAction *item = win->MenuSisaltoMenuNaytaHarmaaSavyt();
    QVERIFY(item);
    QWidget *content = win->centralWidget();
    const QString show = QStringLiteral("N\u00E4yt\u00E4 harmaas\u00E4vyjen m\u00E4\u00E4r\u00E4");
    const QString hide = QStringLiteral("K\u00E4tke harmaas\u00E4vyjen m\u00E4\u00E4r\u00E4");

    QCOMPARE(textWhenViewMenuShows(item), show);

    item->trigger();
    QVERIFY(App::instance()->isoIkkunaKoko);
    QCOMPARE(content->height(), ZuzivuvWin::LargeHeight);
    QCOMPARE(content->width(), ZuzivuvWin::DesignedWidth);
    // QRect::bottom() is top + height - 1, so this says the window ends at the content's last row,
    // with nothing below it.
    QCOMPARE(win->height(), content->geometry().bottom() + 1);
    // These two are expected to be visible only while isoIkkunaKoko is true.
    QVERIFY(win->GroupBox3()->isVisible());
    QVERIFY(win->tulostinresminimi()->isVisible());
    QCOMPARE(textWhenViewMenuShows(item), hide);

    item->trigger();
    QVERIFY(!App::instance()->isoIkkunaKoko);
    QCOMPARE(content->height(), ZuzivuvWin::SmallHeight);
    QCOMPARE(win->height(), content->geometry().bottom() + 1);
    QVERIFY(!win->GroupBox3()->isVisible());
    QVERIFY(!win->tulostinresminimi()->isVisible());
    QCOMPARE(textWhenViewMenuShows(item), show);

    // The handlers report the item as handled.
    QVERIFY(win->_MenuSisaltoMenuNaytaHarmaaSavyt_Action());
    QVERIFY(win->_MenuSisaltoMenuNaytaHarmaaSavyt_Action());
    QVERIFY(win->_MenuSisaltoShowToolbar_Action());
    QVERIFY(win->_MenuSisaltoShowToolbar_Action());
}

void TestMenus::formAndToolbarTogether() {
    // Either item leaves the other's state alone, in any order.
    QAction *toolbarItem = win->MenuSisaltoShowToolbar();
    QAction *formItem = win->MenuSisaltoMenuNaytaHarmaaSavyt();
    QWidget *content = win->centralWidget();

    toolbarItem->trigger();
    formItem->trigger();
    QVERIFY(win->Toolbar11()->isVisible());
    QCOMPARE(content->height(), ZuzivuvWin::LargeHeight);
    // Both the large form and the shown toolbar hold at once, with the toolbar above the content
    // and the window ending at the content's last row.
    QCOMPARE(win->height(), content->geometry().bottom() + 1);
    QVERIFY(win->Toolbar11()->geometry().bottom() < content->geometry().top());

    toolbarItem->trigger();
    QVERIFY(!win->Toolbar11()->isVisible());
    QVERIFY(App::instance()->isoIkkunaKoko);
    QCOMPARE(content->height(), ZuzivuvWin::LargeHeight);
    QCOMPARE(win->height(), content->geometry().bottom() + 1);

    formItem->trigger();
    QCOMPARE(content->height(), ZuzivuvWin::SmallHeight);
    QCOMPARE(win->height(), content->geometry().bottom() + 1);
    // Only the form item was chosen last, so the toolbar stays hidden.
    QVERIFY(!win->NaytaToolbar);
}

void TestMenus::viewItemTextsFollowLanguage() {
    StubTranslator translator;
    translator.texts.insert(QStringLiteral("kieliversiot.kMenuSisaltoNaytaToolbar"),
                            QStringLiteral("N\u00E4yt\u00E4 ty\u00F6kalurivi"));
    translator.texts.insert(QStringLiteral("kieliversiot.kMenuSisaltoKatkeToolbar"),
                            QStringLiteral("K\u00E4tke ty\u00F6kalurivi"));
    translator.texts.insert(QStringLiteral("kieliversiot.kMenuNaytaHarmaaSavyt"),
                            QStringLiteral("Show greys"));
    translator.texts.insert(QStringLiteral("kieliversiot.kMenuKatkaHarmaaSavyt"),
                            QStringLiteral("Hide greys"));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QAction *toolbarItem = win->MenuSisaltoShowToolbar();
    QAction *formItem = win->MenuSisaltoMenuNaytaHarmaaSavyt();
    QCOMPARE(textWhenViewMenuShows(toolbarItem), QStringLiteral("N\u00E4yt\u00E4 ty\u00F6kalurivi"));
    // Read without showing the menu again: the showing just done for the toolbar item prepared
    // this item too.
    QCOMPARE(formItem->text(), QStringLiteral("Show greys"));
    toolbarItem->trigger();
    formItem->trigger();
    QCOMPARE(textWhenViewMenuShows(toolbarItem), QStringLiteral("K\u00E4tke ty\u00F6kalurivi"));
    QCOMPARE(formItem->text(), QStringLiteral("Hide greys"));

    // Without the translation the next showing is in the default texts again.
    QCoreApplication::removeTranslator(&translator);
    // Removing the translation leaves the texts as they are until the next showing prepares them
    // again.
    QCOMPARE(textWhenViewMenuShows(toolbarItem), QStringLiteral("Hide Toolbar"));
    QCOMPARE(formItem->text(), QStringLiteral("K\u00E4tke harmaas\u00E4vyjen m\u00E4\u00E4r\u00E4"));
}

void TestMenus::viewItemsBelongToMainWindow() {
    // While the ratio window is in front, the View items neither act on the main window nor get
    // their texts from it.
    ResWindow *ratio = showWindowsOf<ResWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    QAction *toolbarItem = win->MenuSisaltoShowToolbar();
    QAction *formItem = win->MenuSisaltoMenuNaytaHarmaaSavyt();
    // Marker texts reveal any preparation from the main window, since it would overwrite them.
    toolbarItem->setText(QStringLiteral("untouched"));
    formItem->setText(QStringLiteral("untouched"));
    toolbarItem->trigger();
    formItem->trigger();
    QVERIFY(!win->NaytaToolbar);
    QVERIFY(!win->Toolbar11()->isVisible());
    QVERIFY(!App::instance()->isoIkkunaKoko);
    QCOMPARE(win->centralWidget()->height(), ZuzivuvWin::SmallHeight);
    QCOMPARE(textWhenViewMenuShows(toolbarItem), QStringLiteral("untouched"));
    QCOMPARE(formItem->text(), QStringLiteral("untouched"));

    // Back in front, the main window answers them.
    bringToFront(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    // Back in front, showing the menu prepares the toolbar item from the main window again.
    QCOMPARE(textWhenViewMenuShows(toolbarItem), QStringLiteral("Show Toolbar"));
    formItem->trigger();
    QVERIFY(App::instance()->isoIkkunaKoko);
}

void TestMenus::closeItemFollowsActiveWindow() {
    QAction *closeItem = win->FileClose();
    QVERIFY(closeItem);
    // Opening the ratio window through its toolbar action makes that window active.
    emit win->Toolbar11()->Action(win->Toolbar11()->ToolItem1);
    ResWindow *ratio = openWindowsOf<ResWindow>().first();
    QVERIFY(QTest::qWaitForWindowActive(ratio));
    QCOMPARE(closeItem->text(), QStringLiteral("Close Ratio"));

    bringToFront(win);
    QVERIFY(QTest::qWaitForWindowActive(win));
    // The main window renames the item when it is activated, with its life-cycle handlers.
    QCOMPARE(closeItem->text(), QStringLiteral("Close Vantoli"));
}

void TestMenus::closeItemClosesMainWindow() {
    // The focus in a field: Close still reaches the window.
    win->cmc()->setFocus();
    QVERIFY(win->cmc()->hasFocus());
    // Records the deletion, since the QPointer alone cannot say when it happened.
    QSignalSpy destroyed(win.data(), &QObject::destroyed);
    // dispatch answers false here, yet the window still closes.
    QVERIFY(!MenuBar1::instance()->dispatch(QStringLiteral("FileClose")));
    QVERIFY(!win->isVisible());
    // Runs the deferred delete, so destroyed fires and the QPointer clears.
    settle();
    QCOMPARE(destroyed.size(), 1);
    QVERIFY(win.isNull());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
