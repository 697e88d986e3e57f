#include "app/Toolbar1.h"

#include "app/kieliversiot.h"

#include <QAction>

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar1"));
    ToolItem1 = addAction(kieliversiot::kPainikePikselikerroin());
    ToolItem1->setObjectName(QStringLiteral("ToolItem1"));
    ToolItem2 = addAction(kieliversiot::kPainikeRasteripiste());
    ToolItem2->setObjectName(QStringLiteral("ToolItem2"));
    connect(this, &QToolBar::actionTriggered, this, &Toolbar1::Action);
}
