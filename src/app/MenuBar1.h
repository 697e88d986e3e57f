#pragma once
// The one shared menu bar: a set of named QActions, built once, from which every window that has
// a menu bar builds its own QMenuBar. A chosen item goes, by its name, to the focused widget and
// its ancestors up to its window (the active window when nothing has the focus), then to the
// application object; a handler that answers false passes the item on. Items that nobody answers
// fall back to the standard editing of the focused text control and, for Quit, to closing every
// window (so each window's own closing work runs).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    // The shared menu bar; the first call builds it.
    static MenuBar1 *instance();

    // The item of that name (menus, separators and the Donate submenu included), or nullptr.
    // Each carries its name as objectName; a separator is a separator action without text.
    QAction *item(const QString &name) const;
    // The three menus File, Edit and View (named "File", "Edit", "Sisalto") and the Donate
    // submenu ("MenuMuokkausLahjoita").
    QMenu *menu(const QString &name) const;
    // Every item name, in the order the tree was built.
    const QStringList &itemNames() const { return names_; }

    // Builds a QMenuBar for `window` that shows the shared menus (a QMainWindow gets it as its
    // menu bar). With no window it makes a parentless menu bar, which macOS shows while no
    // window of ours with a menu bar is in front.
    QMenuBar *buildMenuBar(QWidget *window);

    // Registers `handler` for the item `itemName` on `owner` (a field, a window or the App);
    // a second registration for the same owner and name replaces the first. It is dropped when
    // `owner` is destroyed. The handler answers whether it handled the item.
    using Handler = std::function<bool()>;
    void addMenuHandler(QObject *owner, const QString &itemName, Handler handler);

    // The application object, asked after the focused field and the active window. The
    // application object names itself here when it is made.
    void setApplicationHandlerOwner(QObject *owner) { applicationOwner_ = owner; }

    // Sends the item of that name to its answerers as a choice would; true when one handled it.
    bool dispatch(const QString &itemName);

signals:
    // One of the menus is about to show: windows set item texts now (the active one acts).
    void EnableMenuItems();

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();

    enum class Kind { Menu, Item, Separator, Submenu };
    void add(Kind kind, const QString &name, const QString &parent, const QString &text,
             const QString &shortcut = QString());
    bool callHandler(QObject *owner, const QString &itemName);
    bool standardAction(const QString &itemName);

    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
    QStringList names_;
    QStringList topMenus_;
    struct Registration {
        QPointer<QObject> owner;
        QString itemName;
        Handler handler;
    };
    QVector<Registration> handlers_;
    QPointer<QObject> applicationOwner_;
};
