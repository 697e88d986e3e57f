#pragma once
// The main window's toolbar: "Ratio" and "Halftone dot" between spacing items.

#include <QToolBar>

class QAction;

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent = nullptr);

    // In declaration order; the toolbar shows ToolItem4, ToolItem1, ToolItem5, ToolItem2, ToolItem3.
    QAction *ToolItem4 = nullptr;
    QAction *ToolItem1 = nullptr;
    QAction *ToolItem5 = nullptr;
    QAction *ToolItem2 = nullptr;
    QAction *ToolItem3 = nullptr;

signals:
    // A button was clicked; the window tells the buttons apart by their caption (text()).
    void Action(QAction *item);
};
