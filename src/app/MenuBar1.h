#pragma once
// The one shared menu bar: a set of named QActions, built once, from which every window that has
// a menu bar builds its own QMenuBar. A chosen item goes, by its name, to the focused field, then
// to the active window, then to the application object; the first registered handler that
// answers true handles it.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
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
    QAction *item(const QString &name) const;
    // The three menus File, Edit and View (named "File", "Edit", "Sisalto").
    QMenu *menu(const QString &name) const;

    // Builds a QMenuBar for `window` that shows the shared menus.
    QMenuBar *buildMenuBar(QWidget *window);

    // Registers `handler` for the item `itemName` on `owner` (a field, a window or the App);
    // it is dropped when `owner` is destroyed.
    using Handler = std::function<bool()>;
    void addMenuHandler(QObject *owner, const QString &itemName, Handler handler);

    // Sends the item of that name to its answerers as a choice would; true when one handled it.
    bool dispatch(const QString &itemName);

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();

    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
    struct Registration {
        QPointer<QObject> owner;
        QString itemName;
        Handler handler;
    };
    QVector<Registration> handlers_;
};
