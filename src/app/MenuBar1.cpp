/*
 * Builds the named menu tree once, then routes each chosen item by name along a chain of
 * answerers. Every add() records the action in items_ and names_, records menus in menus_, and
 * attaches the action to a parent menu that must already exist. The chain is the handlers on the
 * focused widget and its ancestors up to its window, then the application object, then
 * standardAction. Registrations whose owner has been destroyed are pruned at each dispatch, and
 * handlers are copied before being called.
 */
#include "app/MenuBar1.h"

#include "texts/kieliversiot.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace kieliversiot;

// Built on first call and never deleted, so the pointer stays valid for the whole process.
MenuBar1 *MenuBar1::instance() {
    static MenuBar1 *shared = new MenuBar1;
    return shared;
}

// The order matters: topMenus_ fills in this order, which makes buildMenuBar show File, Edit,
// Sisalto from left to right.
MenuBar1::MenuBar1() {
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
    Untitled2();
}

// Shortcuts are written in Qt's portable notation: Ctrl is Command on macOS, Alt is Option.
void MenuBar1::Untitled0() {
    add(Kind::Menu, QStringLiteral("File"), QString(), kMenuFile());
    add(Kind::Item, QStringLiteral("FileClose"), QStringLiteral("File"), kMenuClose(),
        QStringLiteral("Ctrl+W"));
    add(Kind::Item, QStringLiteral("kMenuFilekMenuLopeta"), QStringLiteral("File"), kMenuLopeta(),
        QStringLiteral("Ctrl+Q"));
}

void MenuBar1::Untitled1() {
    const QString edit = QStringLiteral("Edit");
    add(Kind::Menu, edit, QString(), kMenuMuokkaus());
    add(Kind::Item, QStringLiteral("EditUndo"), edit, kMenuPeru(), QStringLiteral("Ctrl+Z"));
    // A separator keeps its name but has empty text and no triggered connection.
    add(Kind::Separator, QStringLiteral("UntitledMenu1"), edit, QString());
    add(Kind::Item, QStringLiteral("EditCut"), edit, kMenuLeikkaa(), QStringLiteral("Ctrl+X"));
    add(Kind::Item, QStringLiteral("EditCopy"), edit, kMenuKopioi(), QStringLiteral("Ctrl+C"));
    add(Kind::Item, QStringLiteral("EditPaste"), edit, kMenuSijoita(), QStringLiteral("Ctrl+V"));
    add(Kind::Item, QStringLiteral("EditClear"), edit, kMenuPyyhi());
    add(Kind::Separator, QStringLiteral("UntitledMenu0"), edit, QString());
    add(Kind::Item, QStringLiteral("EditSelectAll"), edit, kMenuValitseKaikki(), QStringLiteral("Ctrl+A"));
    add(Kind::Item, QStringLiteral("AppleOhjelmasta"), edit, kMenuAbout());
    // The submenu must be added before its two items, because add() looks up their parent in
    // menus_.
    add(Kind::Submenu, QStringLiteral("MenuMuokkausLahjoita"), edit, kMenuLahjoita());
    add(Kind::Item, QStringLiteral("kMenuLahjoitaUSD"), QStringLiteral("MenuMuokkausLahjoita"),
        QStringLiteral("USD..."));
    add(Kind::Item, QStringLiteral("kMenuLahjoitaEUR"), QStringLiteral("MenuMuokkausLahjoita"),
        QStringLiteral("EUR..."));

    // About and Donate belong to the application menu where the platform has one (macOS);
    // elsewhere they stay at the end of the Edit menu. Quit is the platform's quit command.
    item(QStringLiteral("AppleOhjelmasta"))->setMenuRole(QAction::AboutRole);
    // add() gives every action NoRole, so these roles must be set after the items exist.
    item(QStringLiteral("MenuMuokkausLahjoita"))->setMenuRole(QAction::ApplicationSpecificRole);
    item(QStringLiteral("kMenuFilekMenuLopeta"))->setMenuRole(QAction::QuitRole);
}

void MenuBar1::Untitled2() {
    add(Kind::Menu, QStringLiteral("Sisalto"), QString(), kMenuSisalto());
    add(Kind::Item, QStringLiteral("MenuSisaltoShowToolbar"), QStringLiteral("Sisalto"),
        QStringLiteral("Show Toolbar"), QStringLiteral("Ctrl+Alt+T"));
    add(Kind::Item, QStringLiteral("MenuSisaltoMenuNaytaHarmaaSavyt"), QStringLiteral("Sisalto"),
        kMenuNaytaHarmaaSavyt());
}

void MenuBar1::add(Kind kind, const QString &name, const QString &parent, const QString &text,
                   const QString &shortcut) {
    QAction *action = nullptr;
    // For a menu, the stored item is the QMenu's own menuAction, so enabling the item through
    // item() enables the whole menu.
    if (kind == Kind::Menu || kind == Kind::Submenu) {
        auto *m = new QMenu(text);
        m->setObjectName(name);
        menus_.insert(name, m);
        action = m->menuAction();
        // Only top-level menus emit EnableMenuItems when about to show; the Donate submenu does
        // not.
        if (kind == Kind::Menu) {
            topMenus_.append(name);
            connect(m, &QMenu::aboutToShow, this, &MenuBar1::EnableMenuItems);
        }
    } else {
        action = new QAction(text, this);
        action->setSeparator(kind == Kind::Separator);
        // An empty shortcut string gives an empty key sequence, which means no shortcut.
        action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
        // Only real items dispatch. The lambda captures the name by value, so it stays valid after
        // add() returns.
        if (kind == Kind::Item)
            connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    }
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    action->setEnabled(true);
    action->setVisible(true);
    // The parent must already have been added as a menu or submenu.
    if (!parent.isEmpty())
        menus_.value(parent)->addAction(action);
    items_.insert(name, action);
    names_.append(name);
}

QAction *MenuBar1::item(const QString &name) const {
    return items_.value(name);
}

QMenu *MenuBar1::menu(const QString &name) const {
    return menus_.value(name);
}

// Every call makes a new QMenuBar, but all of them hold the same shared QMenu objects, so a change
// to an item shows in every window.
QMenuBar *MenuBar1::buildMenuBar(QWidget *window) {
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    for (const QString &name : topMenus_)
        bar->addMenu(menus_.value(name));
    // A window that is not a QMainWindow gets the bar only as a child widget; the caller has to
    // place it.
    if (auto *main = qobject_cast<QMainWindow *>(window))
        main->setMenuBar(bar);
    return bar;
}

void MenuBar1::addMenuHandler(QObject *owner, const QString &itemName, Handler handler) {
    // A null owner is ignored, since it could never be found again.
    if (!owner)
        return;
    // Linear search, so registering again for the same owner and name replaces the handler in
    // place rather than adding a second one.
    for (auto &r : handlers_) {
        if (r.owner == owner && r.itemName == itemName) {
            r.handler = std::move(handler);
            return;
        }
    }
    handlers_.push_back({owner, itemName, std::move(handler)});
}

bool MenuBar1::callHandler(QObject *owner, const QString &itemName) {
    Handler handler;
    for (const auto &r : handlers_) {
        if (r.owner == owner && r.itemName == itemName) {
            handler = r.handler; // a copy: the handler may register or drop handlers
            break;
        }
    }
    // An empty handler counts as not handled, the same as one that answers false.
    return handler && handler();
}

bool MenuBar1::dispatch(const QString &itemName) {
    // The QPointer turns null when its owner is destroyed, so stale registrations are removed
    // before any are called.
    handlers_.removeIf([](const Registration &r) { return r.owner.isNull(); });

    QWidget *window = QApplication::activeWindow();
    // Starts from the active window's focus widget, or from the application's focus widget when no
    // window is active, and falls back to the window itself.
    QWidget *start = window ? window->focusWidget() : QApplication::focusWidget();
    if (!start)
        start = window;
    // For example, with a line edit inside a group box in the main window, the order asked is
    // edit, box, main window, then the App. The walk stops at the window, so a parent window is
    // never asked.
    for (QWidget *w = start; w; w = w->parentWidget()) {
        if (callHandler(w, itemName))
            return true;
        if (w->isWindow())
            break;
    }
    if (applicationOwner_ && callHandler(applicationOwner_, itemName))
        return true;
    return standardAction(itemName);
}

// What nobody answers: the standard editing of the focused text control, and Quit.
bool MenuBar1::standardAction(const QString &itemName) {
    // Quit closes windows through closeAllWindows, so each close event runs. It reports true even
    // if a window refuses to close.
    if (itemName == QLatin1String("kMenuFilekMenuLopeta")) {
        QApplication::closeAllWindows();
        return true;
    }
    QWidget *window = QApplication::activeWindow();
    QWidget *focus = window ? window->focusWidget() : QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        // A read-only field keeps its text: Cut only copies there.
        const bool editable = !line->isReadOnly();
        if (itemName == QLatin1String("EditUndo")) {
            if (editable)
                line->undo();
        } else if (itemName == QLatin1String("EditCut")) {
            line->copy();
            // QLineEdit::del removes the character after the cursor when nothing is selected, so
            // this selection check keeps Cut from deleting text it did not copy.
            if (editable && line->hasSelectedText())
                line->del();
        } else if (itemName == QLatin1String("EditCopy")) {
            line->copy();
        } else if (itemName == QLatin1String("EditPaste")) {
            if (editable)
                line->paste();
        } else if (itemName == QLatin1String("EditClear")) {
            // The same selection check applies here; without it, Clear would delete a single
            // character.
            if (editable && line->hasSelectedText())
                line->del();
        } else if (itemName == QLatin1String("EditSelectAll")) {
            line->selectAll();
        } else {
            // Returning false for an unknown name lets the caller see that the item was not
            // handled.
            return false;
        }
        return true;
    }
    // A text document (QTextEdit, QPlainTextEdit) has a slot of its own for each edit but Clear,
    // which removes the selection unless the document is read-only.
    auto editDocument = [&](auto *edit) {
        if (itemName == QLatin1String("EditUndo"))
            edit->undo();
        else if (itemName == QLatin1String("EditCut"))
            edit->cut();
        else if (itemName == QLatin1String("EditCopy"))
            edit->copy();
        else if (itemName == QLatin1String("EditPaste"))
            edit->paste();
        else if (itemName == QLatin1String("EditClear")) {
            // textCursor() returns a copy, but it works on the shared document, so
            // removeSelectedText changes the text.
            if (!edit->isReadOnly())
                edit->textCursor().removeSelectedText();
        } else if (itemName == QLatin1String("EditSelectAll"))
            edit->selectAll();
        else
            return false;
        return true;
    };
    // The generic lambda is instantiated once for each of the two document types.
    if (auto *edit = qobject_cast<QTextEdit *>(focus))
        return editDocument(edit);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(focus))
        return editDocument(edit);
    // When no text control has the focus, the item is reported as unhandled.
    return false;
}
