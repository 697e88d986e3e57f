// The input field omaKentta (its context menu, the menu bar's Select All, its focus and selection
// signals) and the digit mask of a masked field.

#include <QtTest>

#include "app/DigitsValidator.h"
#include "app/MenuBar1.h"
#include "app/omaKentta.h"
#include "support/stubtranslator.h"

#include <QAction>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Qt Test fixture for the field omaKentta: init builds a fresh window with two fields and a stub
// translator before every test function, and cleanup tears them down after it, so no state from
// one test reaches the next.
class TestOmaKentta : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void contextMenuItems_data();
    void contextMenuItems();
    void contextMenuInTheUsersLanguage();
    void chosenItem_data();
    void chosenItem();
    void readOnlyFieldKeepsItsText();
    void itemsToldApartByTheirTextNow();
    void contextMenuFromTheMouse();
    void selectAllFromTheMenuBarGoesToTheFocusedField();
    void focusSignalsFollowRealMovesOnly();
    void selectionChanges();
    void digitMaskLimitsTyping_data();
    void digitMaskLimitsTyping();

private:
    // Owns both fields through its central widget and the menu bar built on it, so deleting it in
    // cleanup deletes them too.
    QMainWindow *window = nullptr;
    omaKentta *cma = nullptr;
    omaKentta *cmb = nullptr;
    // Starts with no texts; tests insert translations into its map to change what the menu items
    // show.
    StubTranslator *translator = nullptr;
    // Builds a throwaway action that carries only the given text, so the field has to pick the
    // item by its text alone; the return value must be true for every text, including the
    // separator's and one no item has.
    void chooseByText(const QString &text) {
        QAction item(text);
        QVERIFY(cma->Event_ContextualMenuAction(&item));
    }
};

// The shared menu bar is rebuilt on each new window so that its Select All can reach the fields;
// cmb is moved 40 pixels down so that the two fields do not overlap and a mouse click on cma lands
// on cma.
void TestOmaKentta::init() {
    window = new QMainWindow;
    window->setCentralWidget(new QWidget);
    window->resize(300, 200);
    MenuBar1::instance()->buildMenuBar(window);
    cma = new omaKentta(window->centralWidget());
    cma->setObjectName(QStringLiteral("cma"));
    cmb = new omaKentta(window->centralWidget());
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->move(0, 40);
    translator = new StubTranslator;
    QCoreApplication::installTranslator(translator);
}

// The translator is removed before it is deleted so that the application never keeps a pointer to
// a dead translator.
void TestOmaKentta::cleanup() {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    delete window;
}

// An editable empty field and a read-only field with text expect the same six items, so the menu
// does not change with the field's state.
void TestOmaKentta::contextMenuItems_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::newRow("editable, empty") << false << "";
    QTest::newRow("read-only, with text") << true << "3.82";
}

void TestOmaKentta::contextMenuItems() {
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    cma->setReadOnly(readOnly);
    cma->setText(text);
    QMenu menu;
    QVERIFY(cma->Event_ConstructContextualMenu(&menu));
    QStringList texts;
    // Separators are recorded as "-" so the whole menu can be compared as one list.
    for (const QAction *item : menu.actions()) {
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isCheckable());
        // A separator must have no text, so the "-" in the list cannot be mistaken for an item's
        // text.
        QVERIFY(!item->isSeparator() || item->text().isEmpty());
    }
    QCOMPARE(texts, QStringList({"Cu&t", "&Copy", "&Paste", "Clear", "-",
                                 QString::fromUtf8("Tout s\u00E9lectionner")}));
}

// The Copy item, second in the menu, takes its text from the translator when the menu is built.
void TestOmaKentta::contextMenuInTheUsersLanguage() {
    translator->texts.insert(QStringLiteral("kieliversiot.kMenuKopioi"), QStringLiteral("&Kopioi"));
    QMenu menu;
    cma->Event_ConstructContextualMenu(&menu);
    QCOMPARE(menu.actions().at(1)->text(), "&Kopioi");
}

// The selection columns give a start and a length, where length 0 only places the cursor; the last
// column is the number of textChanged signals the chosen item causes.
void TestOmaKentta::chosenItem_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("textChanges");
    // From "21970" with "19" selected (start 1, length 2), Cut leaves "270", puts "19" on the
    // clipboard and changes the text once.
    QTest::newRow("cut part") << "Cu&t" << 1 << 2 << "270"
                              << "19"
                              << "" << 1;
    QTest::newRow("cut nothing") << "Cu&t" << 2 << 0 << "21970"
                                 << ""
                                 << "" << 0;
    QTest::newRow("copy part") << "&Copy" << 1 << 2 << "21970"
                               << "19"
                               << "19" << 0;
    QTest::newRow("copy nothing") << "&Copy" << 2 << 0 << "21970"
                                  << ""
                                  << "" << 0;
    // Paste replaces the selected "19" with "clip": "2" + "clip" + "70" gives "2clip70".
    QTest::newRow("paste over part") << "&Paste" << 1 << 2 << "2clip70"
                                     << "clip"
                                     << "" << 1;
    // Clear empties the whole text, not just the selection, and leaves the clipboard as it was.
    QTest::newRow("clear empties all") << "Clear" << 1 << 2 << ""
                                       << "clip"
                                       << "" << 1;
    QTest::newRow("clear with nothing selected") << "Clear" << 2 << 0 << ""
                                                 << "clip"
                                                 << "" << 1;
    QTest::newRow("select all") << QString::fromUtf8("Tout s\u00E9lectionner") << 2 << 0 << "21970"
                                << "clip"
                                << "21970" << 0;
    // Neither "-" nor "Cut" without its ampersand is the text of any item, so nothing happens and
    // "19" stays selected.
    QTest::newRow("separator") << "-" << 1 << 2 << "21970"
                               << "clip"
                               << "19" << 0;
    QTest::newRow("unknown text") << "Cut" << 1 << 2 << "21970"
                                  << "clip"
                                  << "19" << 0;
}

void TestOmaKentta::chosenItem() {
    QFETCH(QString, item);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QString, selected);
    QFETCH(int, textChanges);
    cma->setText(QStringLiteral("21970"));
    // A row with no length only moves the cursor, so nothing is selected when the item is chosen.
    if (selectionLength)
        cma->setSelection(selectionStart, selectionLength);
    else
        cma->setCursorPosition(selectionStart);
    // The clipboard and the spy are set up just before the choice, so the compared values show
    // only what the item did.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    QSignalSpy changes(cma, &QLineEdit::textChanged);
    chooseByText(item);
    QCOMPARE(cma->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(cma->selectedText(), selected);
    QCOMPARE(changes.size(), textChanges);
}

// In a read-only field Paste and Clear leave "3.82" unchanged; Clear selects all of it, so the Cut
// that follows copies the whole "3.82" to the clipboard without removing it.
void TestOmaKentta::readOnlyFieldKeepsItsText() {
    cma->setText(QStringLiteral("3.82"));
    cma->setReadOnly(true);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    cma->setSelection(0, 1);
    chooseByText(QStringLiteral("&Paste"));
    chooseByText(QStringLiteral("Clear"));
    QCOMPARE(cma->text(), "3.82");
    QCOMPARE(cma->selectedText(), "3.82"); // Clear still selects the whole text
    chooseByText(QStringLiteral("Cu&t"));
    QCOMPARE(cma->text(), "3.82");
    QCOMPARE(QApplication::clipboard()->text(), "3.82");
}

// The texts are looked up again when an item is chosen; when two are equal, the earlier of Cut,
// Copy, Paste, Clear and Select All wins.
void TestOmaKentta::itemsToldApartByTheirTextNow() {
    cma->setText(QStringLiteral("21970"));
    cma->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // Copy now shows "Cu&t" too, so the two items share a text and Cut, the earlier one, is done.
    translator->texts.insert(QStringLiteral("kieliversiot.kMenuKopioi"), QStringLiteral("Cu&t"));
    chooseByText(QStringLiteral("Cu&t"));
    QCOMPARE(cma->text(), "270"); // cut, not copied
    QCOMPARE(QApplication::clipboard()->text(), "19");

    // Once Clear's text changes, the old "Clear" matches no item and the text stays "270"; only
    // the new text clears it.
    translator->texts.insert(QStringLiteral("kieliversiot.kMenuPyyhi"), QStringLiteral("Tyhjenn\u00E4"));
    chooseByText(QStringLiteral("Clear")); // the text shown before the translation changed
    QCOMPARE(cma->text(), "270");
    chooseByText(QStringLiteral("Tyhjenn\u00E4"));
    QCOMPARE(cma->text(), "");
}

// The real context menu: opening and closing it is no focus move, and the chosen item is done.
void TestOmaKentta::contextMenuFromTheMouse() {
    // The window has to be active before the field can take the keyboard focus.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    cma->setText(QStringLiteral("21970"));
    cma->setFocus();
    QTRY_VERIFY(cma->hasFocus());
    // The spies are made after the field has the focus, so the first focus-in is not counted.
    QSignalSpy got(cma, &omaKentta::GotFocus);
    QSignalSpy lost(cma, &omaKentta::LostFocus);
    QStringList shown;
    // The checks after sendEvent assume it returns only after the menu has closed, so the item has
    // to be chosen from this timer while the menu is still open.
    QTimer poll; // waits for the menu to open, then chooses its last item, Select All
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (const QAction *item : menu->actions())
            shown << item->text();
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), cma->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cma, &event);
    // The six entries include the separator, whose text is empty.
    QCOMPARE(shown.size(), 6);
    QCOMPARE(cma->selectedText(), "21970");
    // The offscreen platform may leave no window active once the popup is gone, where a window
    // manager would give the activation back; that move is not one the field reports.
    if (!QApplication::activeWindow())
        window->activateWindow();
    QTRY_VERIFY(cma->hasFocus());
    QCOMPARE(got.size(), 0);
    QCOMPARE(lost.size(), 0);
}

// The menu bar's Select All acts only on cmb, the field that has the focus; Ctrl+A later does the
// same for cma.
void TestOmaKentta::selectAllFromTheMenuBarGoesToTheFocusedField() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    cma->setText(QStringLiteral("21"));
    cmb->setText(QStringLiteral("29.7"));
    cmb->setFocus();
    QTRY_VERIFY(cmb->hasFocus());
    MenuBar1::instance()->item(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(cmb->selectedText(), "29.7");
    QCOMPARE(cma->selectedText(), "");
    cma->setFocus();
    QTRY_VERIFY(cma->hasFocus());
    QTest::keySequence(cma, QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(cma->selectedText(), "21");
}

// The spies are made after cma has the focus, so only the moves that follow are counted.
void TestOmaKentta::focusSignalsFollowRealMovesOnly() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    cma->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(cma->hasFocus());
    QSignalSpy gotA(cma, &omaKentta::GotFocus);
    QSignalSpy lostA(cma, &omaKentta::LostFocus);
    QSignalSpy gotB(cmb, &omaKentta::GotFocus);

    // Tab moves the focus from cma to cmb, which comes next in the tab order because it was
    // created after cma; cma reports one loss and cmb one gain.
    QTest::keyClick(cma, Qt::Key_Tab);
    QTRY_VERIFY(cmb->hasFocus());
    QCOMPARE(lostA.size(), 1);
    QCOMPARE(gotB.size(), 1);
    // Clicking cma brings the focus back to it, which is counted as a single gain.
    QTest::mouseClick(cma, Qt::LeftButton);
    QTRY_VERIFY(cma->hasFocus());
    QCOMPARE(gotA.size(), 1);

    // Another window comes to the front and goes again: the field keeps its focus.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(cma->hasFocus());
    QCOMPARE(lostA.size(), 1);
    QCOMPARE(gotA.size(), 1);

    // A menu of the menu bar opening over the field is no focus move either.
    QMenu *edit = MenuBar1::instance()->menu(QStringLiteral("Edit"));
    window->menuBar()->setActiveAction(edit->menuAction());
    QTRY_VERIFY(edit->isVisible());
    edit->close();
    QTRY_VERIFY(cma->hasFocus());
    QCOMPARE(lostA.size(), 1);
    QCOMPARE(gotA.size(), 1);
}

// Only "at least one" SelChange is required for each step, and the spy is cleared in between, so
// each of the three kinds of change is checked on its own.
void TestOmaKentta::selectionChanges() {
    cma->setText(QStringLiteral("21970"));
    QSignalSpy changes(cma, &omaKentta::SelChange);
    cma->setCursorPosition(1);
    QVERIFY(changes.size() >= 1);
    changes.clear();
    cma->setSelection(1, 2);
    QVERIFY(changes.size() >= 1);
    changes.clear();
    cma->deselect();
    QVERIFY(changes.size() >= 1);
}

// Only the first three ASCII digits are kept: "1a-2.5" loses the letter and the signs and keeps
// "125", and "1200" loses its last zero.
void TestOmaKentta::digitMaskLimitsTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("three digits") << "300" << "300";
    QTest::newRow("a fourth digit is refused") << "1200" << "120";
    QTest::newRow("letters and signs are refused") << "1a-2.5" << "125";
    // Digits outside 0-9 are refused too, so nothing is kept.
    QTest::newRow("digits of other scripts are refused") << QString::fromUtf16(u"\u0663\u0664") << "";
}

// A field with the mask "###": typing keeps the digits 0-9 up to three of them; text set by code
// stays as written.
void TestOmaKentta::digitMaskLimitsTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // The validator has cma as its parent, so it is deleted along with the field.
    cma->setValidator(new DigitsValidator(3, cma));
    window->show();
    // The window must be exposed before key events sent to the field count as typing.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    cma->setFocus();
    for (QChar c : typed) { // as key presses, which also carry digits no key code names
        // The key code is 0, so only the event's text carries the character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cma, &press);
    }
    QCOMPARE(cma->text(), kept);
    // setText does not go through the validator, so six characters including a letter are kept.
    cma->setText(QStringLiteral("12345x"));
    QCOMPARE(cma->text(), "12345x");
}

QTEST_MAIN(TestOmaKentta)
#include "tst_omakentta.moc"
