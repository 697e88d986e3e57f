/*
 * Exercises the shared application menu bar. A single instance builds one tree of named items, and
 * every window's menu bar shows those same actions. Choosing an item is offered to the handler
 * registered for the focus widget, then to its window's handler, then to the application's
 * handler, and the offering stops at the first one that answers true. Windows come from newWindow,
 * which records them so that cleanup can delete them. initTestCase must create the instance while
 * a stub translation is installed, because the item texts are read only once.
 */
#include <QtTest>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "support/stubtranslator.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// A window that counts its closing work and may refuse to close.
class Window : public QMainWindow {
public:
    // Counts every closeEvent, accepted or refused, so a test can tell a refused close from one
    // that was never tried.
    int closings = 0;
    // When true the close event is ignored and the window stays shown; quitClosesEveryWindow uses
    // this to show that one refusal stops the quit.
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override {
        ++closings;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

// Returns the object name of the first associated QMenu that has one, or an empty string when none
// does. Associated objects that are not QMenus, such as a menu bar, fail the qobject_cast and are
// skipped, and so are unnamed menus.
QString parentName(const QAction *action) {
    for (QObject *widget : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && !menu->objectName().isEmpty())
            return menu->objectName();
    return QString();
}

} // namespace

// The MenuBar1 instance persists across all slots, so handlers registered in one test can still be
// present in later ones unless a test replaces them.
class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void tree_data();
    void tree();
    void textsAreLookedUpWhenBuilt();
    void rolesPlaceAboutDonateAndQuit();
    void everyWindowShowsTheSameItems();
    void itemGoesToFocusThenWindowThenApp();
    void handlerAnsweringFalsePassesItOn();
    void registrationReplacedAndDroppedWithItsOwner();
    void standardEditingInTheFocusedField_data();
    void standardEditingInTheFocusedField();
    void readOnlyFieldKeepsItsText();
    void standardEditingInATextArea();
    void shortcutReachesTheActiveWindow();
    void quitClosesEveryWindow();
    void enableMenuItemsBeforeAMenuShows();

private:
    // Holds every window made by newWindow so that cleanup can delete it. A test that deletes a
    // window itself, or lets it delete itself, must take it out of this list first, or cleanup
    // would delete it a second time.
    QList<QWidget *> windows;
    // The central widget gives the test fields a parent. buildMenuBar gives the window its own
    // menu bar, which shows the shared menus.
    Window *newWindow() {
        auto *w = new Window;
        w->setCentralWidget(new QWidget);
        w->resize(300, 200);
        MenuBar1::instance()->buildMenuBar(w);
        windows << w;
        return w;
    }
    // Dispatch follows the active window, so each test waits here until activation is confirmed. A
    // QVERIFY failure only returns from this helper; QTest still records the failure.
    static void activate(QWidget *w) {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
};

// The stub is installed only around the first call to instance(), which builds the menus. It is
// removed and deleted straight afterwards, yet tree still expects its text, which shows that texts
// are captured when the menus are built.
void TestMenuBar::initTestCase() {
    // The menu bar is built with these texts; later changes of a translation do not reach it.
    auto *translator = new StubTranslator;
    // Only EditClear's text is supplied. tree_data expects exactly this string for that item.
    translator->texts.insert(QStringLiteral("kieliversiot.kMenuPyyhi"), QStringLiteral("Tyhjenn\u00E4"));
    QCoreApplication::installTranslator(translator);
    MenuBar1::instance();
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

void TestMenuBar::cleanup() {
    qDeleteAll(windows);
    windows.clear();
}

// Holds one row per item, 19 in all, matching itemNames().size(). An empty parent marks a
// top-level menu, order is the index among the parent's actions, "-" marks a separator, and
// shortcuts are given in portable form, empty when there is none.
void TestMenuBar::tree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    // The item name serves both as the row's tag and as its data.
    auto row = [](const char *name, const char *parent, int order, const QString &text,
                  const char *shortcut) {
        QTest::newRow(name) << name << parent << order << text << shortcut;
    };
    row("File", "", 0, "&File", "");
    row("FileClose", "File", 0, "Close", "Ctrl+W");
    row("kMenuFilekMenuLopeta", "File", 1, "&Quit", "Ctrl+Q");
    row("Edit", "", 1, "&Edit", "");
    row("EditUndo", "Edit", 0, "&Undo", "Ctrl+Z");
    // Separators have names too, count among the 19 items and take up an index in the menu like
    // any other action.
    row("UntitledMenu1", "Edit", 1, "-", "");
    row("EditCut", "Edit", 2, "Cu&t", "Ctrl+X");
    row("EditCopy", "Edit", 3, "&Copy", "Ctrl+C");
    row("EditPaste", "Edit", 4, "&Paste", "Ctrl+V");
    row("EditClear", "Edit", 5, QString::fromUtf8("Tyhjenn\u00E4"), "");
    row("UntitledMenu0", "Edit", 6, "-", "");
    row("EditSelectAll", "Edit", 7, QString::fromUtf8("Tout s\u00E9lectionner"), "Ctrl+A");
    row("AppleOhjelmasta", "Edit", 8, QString::fromUtf8("About Vantoli\u2026"), "");
    row("MenuMuokkausLahjoita", "Edit", 9, "Donate", "");
    // Donate is itself a submenu, so its two items have MenuMuokkausLahjoita as their parent.
    row("kMenuLahjoitaUSD", "MenuMuokkausLahjoita", 0, "USD...", "");
    row("kMenuLahjoitaEUR", "MenuMuokkausLahjoita", 1, "EUR...", "");
    row("Sisalto", "", 2, "View", "");
    row("MenuSisaltoShowToolbar", "Sisalto", 0, "Show Toolbar", "Ctrl+Alt+T");
    row("MenuSisaltoMenuNaytaHarmaaSavyt", "Sisalto", 1,
        QString::fromUtf8("N\u00E4yt\u00E4 harmaas\u00E4vyjen m\u00E4\u00E4r\u00E4"), "");
}

void TestMenuBar::tree() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(int, order);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    MenuBar1 *bar = MenuBar1::instance();
    // The size is checked in every row, so a stray or missing item fails every row.
    QCOMPARE(bar->itemNames().size(), 19);
    QAction *item = bar->item(name);
    QVERIFY(item);
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->isSeparator(), text == "-");
    QCOMPARE(item->text(), item->isSeparator() ? QString() : text); // a text would show as a heading
    // PortableText gives the same spelling, such as "Ctrl+W", on every platform.
    QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
    QVERIFY(item->isVisible());
    if (parent.isEmpty()) {
        // A bar built without a window is used only to check top-level order, and the test deletes
        // it itself.
        QMenuBar *menuBar = bar->buildMenuBar(nullptr);
        QCOMPARE(menuBar->actions().size(), 3);
        // A top-level item is its menu's menuAction, so its index is the order: File 0, Edit 1,
        // Sisalto 2.
        QCOMPARE(menuBar->actions().indexOf(item), order);
        QCOMPARE(bar->menu(name)->menuAction(), item);
        delete menuBar;
    } else {
        QCOMPARE(parentName(item), parent);
        // Separators count here: EditCut is at index 2, after EditUndo and UntitledMenu1.
        QCOMPARE(bar->menu(parent)->actions().indexOf(item), order);
    }
}

// The translation is installed after the instance exists, and FileClose still reads "Close", so
// texts are not looked up again after building.
void TestMenuBar::textsAreLookedUpWhenBuilt() {
    auto *translator = new StubTranslator;
    translator->texts.insert(QStringLiteral("kieliversiot.kMenuClose"), QStringLiteral("Sulje"));
    QCoreApplication::installTranslator(translator);
    QCOMPARE(MenuBar1::instance()->item(QStringLiteral("FileClose"))->text(), "Close");
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

void TestMenuBar::rolesPlaceAboutDonateAndQuit() {
    MenuBar1 *bar = MenuBar1::instance();
    for (const QString &name : bar->itemNames()) {
        // QAction's default role is TextHeuristicRole, which can relocate an item by its text, so
        // every item other than these three is expected to have been set to NoRole.
        QAction::MenuRole expected = QAction::NoRole;
        if (name == QLatin1String("AppleOhjelmasta"))
            expected = QAction::AboutRole;
        else if (name == QLatin1String("MenuMuokkausLahjoita"))
            expected = QAction::ApplicationSpecificRole;
        else if (name == QLatin1String("kMenuFilekMenuLopeta"))
            expected = QAction::QuitRole;
        QVERIFY2(bar->item(name)->menuRole() == expected, qPrintable(name));
    }
}

void TestMenuBar::everyWindowShowsTheSameItems() {
    QCOMPARE(MenuBar1::instance(), MenuBar1::instance());
    Window *a = newWindow();
    Window *b = newWindow();
    // Each window has its own QMenuBar, yet the next line finds the very same action pointers in
    // both.
    QVERIFY(a->menuBar() != b->menuBar());
    QCOMPARE(a->menuBar()->actions(), b->menuBar()->actions());
    QCOMPARE(a->menuBar()->actions().at(0)->menu(), MenuBar1::instance()->menu(QStringLiteral("File")));
    // Deleted directly, so it is removed from the list before cleanup runs.
    delete b;
    windows.removeOne(b);
    // The shared menus outlive the window that showed them.
    QCOMPARE(MenuBar1::instance()->menu(QStringLiteral("File"))->actions().size(), 2);
    QCOMPARE(a->menuBar()->actions().size(), 3);
}

void TestMenuBar::itemGoesToFocusThenWindowThenApp() {
    Window *w = newWindow();
    auto *field = new QLineEdit(w->centralWidget());
    auto *other = new QLineEdit(w->centralWidget());
    other->move(0, 40);
    activate(w);
    field->setFocus();
    // Focus changes arrive through the event loop, so the comparison is retried until it holds.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    QStringList calls;
    MenuBar1 *bar = MenuBar1::instance();
    const QString name = QStringLiteral("MenuSisaltoShowToolbar");
    // The comma expression appends to calls and then returns true, meaning handled. With all three
    // registered, the focused field's handler answers first and stops the others.
    bar->addMenuHandler(App::instance(), name, [&] { return calls << "app", true; });
    bar->addMenuHandler(w, name, [&] { return calls << "window", true; });
    bar->addMenuHandler(field, name, [&] { return calls << "field", true; });
    bar->item(name)->trigger();
    QCOMPARE(calls, QStringList{"field"});

    other->setFocus(); // has no handler of its own: its window answers
    QTRY_COMPARE(QApplication::focusWidget(), other);
    calls.clear();
    // dispatch is called directly here and returns whether any handler answered.
    QVERIFY(bar->dispatch(name));
    QCOMPARE(calls, QStringList{"window"});

    // The field is deleted along with the window, and so are both registrations. The list is
    // cleared because w was its only entry.
    delete w; // with the window gone, the application answers
    windows.clear();
    calls.clear();
    QVERIFY(bar->dispatch(name));
    QCOMPARE(calls, QStringList{"app"});
    // Replaces the application's registration with one that answers false, so the lambda that
    // captured the local calls list is not run by later tests.
    bar->addMenuHandler(App::instance(), name, [] { return false; });
}

void TestMenuBar::handlerAnsweringFalsePassesItOn() {
    Window *w = newWindow();
    activate(w);
    MenuBar1 *bar = MenuBar1::instance();
    const QString name = QStringLiteral("MenuSisaltoMenuNaytaHarmaaSavyt");
    QStringList calls;
    // The window has no focusable field, so the offering starts at the window. Both handlers
    // answer false, and dispatch therefore returns false after calling each one in turn.
    bar->addMenuHandler(w, name, [&] { return calls << "window", false; });
    bar->addMenuHandler(App::instance(), name, [&] { return calls << "app", false; });
    QVERIFY(!bar->dispatch(name));
    QCOMPARE(calls, QStringList({"window", "app"}));
    QVERIFY(!bar->dispatch(QStringLiteral("File"))); // a menu answers nothing
}

void TestMenuBar::registrationReplacedAndDroppedWithItsOwner() {
    Window *w = newWindow();
    activate(w);
    MenuBar1 *bar = MenuBar1::instance();
    const QString name = QStringLiteral("FileClose");
    int first = 0, second = 0;
    bar->addMenuHandler(w, name, [&] { return ++first, true; });
    // A second registration with the same owner and item replaces the first, which is why first
    // stays 0.
    bar->addMenuHandler(w, name, [&] {
        ++second;
        w->close(); // a handler may close (and delete) its own window
        return false;
    });
    // Set after registration so that close deletes the window. The QPointer tracks that deletion,
    // and the list is cleared because cleanup must not delete the window again.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Window> guard(w);
    windows.clear();
    // Ctrl+W reaches FileClose through the window's menu bar shortcut rather than through a direct
    // trigger.
    QTest::keySequence(w, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    // Deletion on close is deferred, so the check is retried until the pointer clears.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!bar->dispatch(name)); // the handler went with its window
    QCOMPARE(second, 1);
}

// The field always starts as "21970" and the clipboard as "clip". For cut, start 1 and length 2
// select "19", leaving "270" and putting "19" on the clipboard. For paste, "19" is replaced by
// "clip", giving "2clip70". A length of 0 only places the cursor, so clear changes nothing.
void TestMenuBar::standardEditingInTheFocusedField_data() {
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("cut") << "EditCut" << 1 << 2 << "270"
                         << "19";
    QTest::newRow("copy") << "EditCopy" << 1 << 2 << "21970"
                          << "19";
    QTest::newRow("paste") << "EditPaste" << 1 << 2 << "2clip70"
                           << "clip";
    QTest::newRow("clear the selection") << "EditClear" << 1 << 2 << "270"
                                         << "clip";
    QTest::newRow("clear without selection") << "EditClear" << 2 << 0 << "21970"
                                             << "clip";
    QTest::newRow("select all") << "EditSelectAll" << 2 << 0 << "21970"
                                << "clip";
}

void TestMenuBar::standardEditingInTheFocusedField() {
    QFETCH(QString, itemName);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    Window *w = newWindow();
    auto *field = new QLineEdit(QStringLiteral("21970"), w->centralWidget());
    activate(w);
    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // A length of 0 means no selection, so only the cursor is placed at the start value.
    if (selectionLength)
        field->setSelection(selectionStart, selectionLength);
    else
        field->setCursorPosition(selectionStart);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    QVERIFY(MenuBar1::instance()->dispatch(itemName));
    QCOMPARE(field->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // Exactly one textChanged is expected when the text changed, for example "270" after a cut,
    // and none for copy, select all or a clear with no selection.
    QCOMPARE(changes.size(), text == "21970" ? 0 : 1);
    if (itemName == "EditSelectAll")
        QCOMPARE(field->selectedText(), "21970");
    if (itemName == "EditCut") { // and Undo brings the text back
        QVERIFY(MenuBar1::instance()->dispatch(QStringLiteral("EditUndo")));
        QCOMPARE(field->text(), "21970");
    }
}

void TestMenuBar::readOnlyFieldKeepsItsText() {
    Window *w = newWindow();
    auto *field = new QLineEdit(QStringLiteral("3.82"), w->centralWidget());
    field->setReadOnly(true);
    activate(w);
    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    field->selectAll();
    // The results are not checked, because only the text and the clipboard matter here.
    for (const char *name : {"EditCut", "EditPaste", "EditClear", "EditUndo"})
        MenuBar1::instance()->dispatch(QString::fromLatin1(name));
    QCOMPARE(field->text(), "3.82");
    QCOMPARE(QApplication::clipboard()->text(), "3.82"); // Cut still copies
}

// Checks that the editing items also work on a QPlainTextEdit, not only on QLineEdit.
void TestMenuBar::standardEditingInATextArea() {
    Window *w = newWindow();
    auto *area = new QPlainTextEdit(QStringLiteral("abc"), w->centralWidget());
    activate(w);
    area->setFocus();
    QVERIFY(MenuBar1::instance()->dispatch(QStringLiteral("EditSelectAll")));
    QVERIFY(MenuBar1::instance()->dispatch(QStringLiteral("EditClear")));
    QCOMPARE(area->toPlainText(), "");
    area->setPlainText(QStringLiteral("xyz"));
    area->setReadOnly(true);
    area->selectAll();
    // The read-only area keeps "xyz" with everything selected, yet dispatch still reports the item
    // as handled.
    QVERIFY(MenuBar1::instance()->dispatch(QStringLiteral("EditClear")));
    QCOMPARE(area->toPlainText(), "xyz");
}

// Both windows register for the same item, and each key sequence must reach only the handler of
// the window that is active at that moment.
void TestMenuBar::shortcutReachesTheActiveWindow() {
    Window *a = newWindow();
    Window *b = newWindow();
    int toA = 0, toB = 0;
    const QString name = QStringLiteral("MenuSisaltoShowToolbar");
    MenuBar1::instance()->addMenuHandler(a, name, [&] { return ++toA, true; });
    MenuBar1::instance()->addMenuHandler(b, name, [&] { return ++toB, true; });
    activate(a);
    QTest::keySequence(a, QKeySequence(QStringLiteral("Ctrl+Alt+T")));
    QCOMPARE(toA, 1);
    QCOMPARE(toB, 0);
    activate(b);
    QTest::keySequence(b, QKeySequence(QStringLiteral("Ctrl+Alt+T")));
    QCOMPARE(toA, 1);
    QCOMPARE(toB, 1);
}

void TestMenuBar::quitClosesEveryWindow() {
    Window *a = newWindow();
    Window *b = newWindow();
    // Keeps the test application running once both windows have closed.
    QApplication::setQuitOnLastWindowClosed(false);
    activate(a);
    // b is shown but not activated, so its close count shows that quit reaches windows other than
    // the active one.
    b->show();
    b->refuse = true; // a window that refuses stops the quit
    MenuBar1::instance()->item(QStringLiteral("kMenuFilekMenuLopeta"))->trigger();
    QCOMPARE(b->closings, 1);
    QVERIFY(b->isVisible());
    b->refuse = false;
    // a may already have closed during the first attempt, so it is shown again and its count is
    // taken afresh; only the second attempt is then measured.
    a->show();
    const int aBefore = a->closings;
    QVERIFY(MenuBar1::instance()->dispatch(QStringLiteral("kMenuFilekMenuLopeta")));
    QCOMPARE(a->closings, aBefore + 1);
    // b gains one close per attempt: refused the first time, accepted the second.
    QCOMPARE(b->closings, 2);
    QVERIFY(!a->isVisible());
    QVERIFY(!b->isVisible());
}

void TestMenuBar::enableMenuItemsBeforeAMenuShows() {
    // Counts EnableMenuItems emissions, which must happen exactly once when the View menu opens.
    QSignalSpy spy(MenuBar1::instance(), &MenuBar1::EnableMenuItems);
    Window *w = newWindow();
    activate(w);
    QMenu *view = MenuBar1::instance()->menu(QStringLiteral("Sisalto"));
    w->menuBar()->setActiveAction(view->menuAction()); // opens the View menu
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(spy.size(), 1);
    // Closes the popup so it does not linger into later tests.
    view->close();
}

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
