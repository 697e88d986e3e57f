/*
 * Builds the fixed toolbar: two picture buttons between spacers, a stretching spacer at each end
 * and a 16-pixel gap between the buttons. Every triggered action is passed on through the Action
 * signal. Spacers are plain widgets wrapped by addWidget. Each item keeps its Style in a dynamic
 * property, which lets style() tell buttons from gaps.
 */
#include "app/Toolbar1.h"

#include "texts/kieliversiot.h"
#include "app/pictures.h"

#include <QAction>
#include <QIcon>

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu); // nor the main window's toolbar menu
    // Hiding the toggle action means no menu offers an entry to hide the toolbar.
    toggleViewAction()->setVisible(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    // The stretching spacers at both ends keep the buttons centred.
    ToolItem4 = addSpacing(QStringLiteral("ToolItem4"), FlexibleSpace);
    ToolItem1 =
        addButton(QStringLiteral("ToolItem1"), kieliversiot::kPainikePikselikerroin(), &pikselikerroin);
    ToolItem5 = addSpacing(QStringLiteral("ToolItem5"), FixedSpace);
    ToolItem2 = addButton(QStringLiteral("ToolItem2"), kieliversiot::kPainikeRasteripiste(), &rasteripiste);
    ToolItem3 = addSpacing(QStringLiteral("ToolItem3"), FlexibleSpace);

    connect(this, &QToolBar::actionTriggered, this, &Toolbar1::Action);
}

int Toolbar1::style(const QAction *item) {
    // A null item gives -1. An action without the property gives 0, because an empty QVariant
    // converts to 0, which is the same value as PushButton.
    return item ? item->property("Style").toInt() : -1;
}

QAction *Toolbar1::addSpacing(const QString &name, Style style) {
    auto *spacer = new QWidget(this);
    spacer->setObjectName(name);
    if (style == FlexibleSpace)
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        spacer->setFixedWidth(16);
    QAction *item = addWidget(spacer);
    item->setObjectName(name);
    item->setText(QStringLiteral("Untitled"));
    item->setProperty("Style", int(style));
    item->setEnabled(true);
    return item;
}

QAction *Toolbar1::addButton(const QString &name, const QString &caption, QPixmap (*picture)()) {
    // The caption becomes the action's text, which Action listeners compare to tell the buttons
    // apart.
    QAction *item = addAction(caption);
    item->setObjectName(name);
    item->setProperty("Style", int(PushButton));
    item->setEnabled(true);
    // The picture is rendered when the toolbar is first shown, not while it stays hidden.
    item->setIcon(deferredIcon(picture));
    return item;
}
