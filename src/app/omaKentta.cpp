#include "app/omaKentta.h"

#include "app/MenuBar1.h"
#include "texts/kieliversiot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPointer>

namespace {

// Focus moves that do not count: a popup (our own context menu, a menu) opening or closing, and
// the window being activated or deactivated.
bool countsAsFocusMove(const QFocusEvent *event) {
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

omaKentta::omaKentta(QWidget *parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::selectionChanged, this, &omaKentta::SelChange);
    connect(this, &QLineEdit::cursorPositionChanged, this, &omaKentta::SelChange);
    MenuBar1::instance()->addMenuHandler(this, QStringLiteral("EditSelectAll"),
                                         [this] { return _EditSelectAll_Action(); });
}

bool omaKentta::_EditSelectAll_Action() {
    selectAll();
    return true;
}

bool omaKentta::Event_ConstructContextualMenu(QMenu *base) {
    base->addAction(kieliversiot::kMenuLeikkaa());
    base->addAction(kieliversiot::kMenuKopioi());
    base->addAction(kieliversiot::kMenuSijoita());
    base->addAction(kieliversiot::kMenuPyyhi());
    base->addSeparator(); // a separator line has no text: Qt would show one as a heading
    base->addAction(kieliversiot::kMenuValitseKaikki());
    return true;
}

// A read-only field keeps its text: Cut then only copies, Paste and Clear change nothing.
bool omaKentta::Event_ContextualMenuAction(QAction *hitItem) {
    QClipboard *clipboard = QApplication::clipboard();
    const QString chosen = hitItem ? hitItem->text() : QString();
    if (chosen == kieliversiot::kMenuLeikkaa()) {
        clipboard->setText(selectedText());
        if (!isReadOnly() && hasSelectedText())
            insert(QString());
    } else if (chosen == kieliversiot::kMenuKopioi()) {
        clipboard->setText(selectedText());
    } else if (chosen == kieliversiot::kMenuSijoita()) {
        if (!isReadOnly())
            paste();
    } else if (chosen == kieliversiot::kMenuPyyhi()) {
        selectAll();
        if (!isReadOnly() && hasSelectedText())
            insert(QString());
    } else if (chosen == kieliversiot::kMenuValitseKaikki()) {
        selectAll();
    }
    return true;
}

void omaKentta::contextMenuEvent(QContextMenuEvent *event) {
    event->accept();
    QPointer<omaKentta> self(this); // the window may close while the menu is open
    QMenu menu;
    menu.setObjectName(QStringLiteral("omaKenttaMenu"));
    Event_ConstructContextualMenu(&menu);
    QAction *hit = menu.exec(event->globalPos());
    if (self && hit)
        Event_ContextualMenuAction(hit);
}

void omaKentta::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    if (countsAsFocusMove(event))
        emit GotFocus();
}

void omaKentta::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (countsAsFocusMove(event))
        emit LostFocus();
}
