#pragma once
// The main window's toolbar: "Ratio" and "Halftone dot" between spacing items. It is fixed in
// place (not movable, not floatable) and has no context menu.

#include <QPixmap>
#include <QToolBar>

class QAction;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent = nullptr);

    // Declared in the order the toolbar shows them, left to right.
    QAction *ToolItem4 = nullptr;
    QAction *ToolItem1 = nullptr;
    QAction *ToolItem5 = nullptr;
    QAction *ToolItem2 = nullptr;
    QAction *ToolItem3 = nullptr;

    // Item styles: a push button, and the two kinds of spacing item (the outer ones stretch,
    // the middle one is a fixed gap).
    enum Style { PushButton = 0, FixedSpace = 5, FlexibleSpace = 6 };
    // The style of one of the items, kept in its "Style" property.
    static int style(const QAction *item);

signals:
    // A button was clicked; the window tells the buttons apart by their caption (text()).
    void Action(QAction *item);

private:
    QAction *addSpacing(const QString &name, Style style);
    QAction *addButton(const QString &name, const QString &caption, QPixmap (*picture)());
};
