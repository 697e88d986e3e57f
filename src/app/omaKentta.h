#pragma once
// The input field of the size, pixel, scan-resolution and document-size fields: a line edit with
// a context menu of its own (Cut, Copy, Paste, Clear, Select All in the user's language), the
// Select All item of the shared menu bar, and focus signals that only follow real focus moves.

#include <QLineEdit>

class QAction;
class QMenu;

class omaKentta : public QLineEdit {
    Q_OBJECT
public:
    explicit omaKentta(QWidget *parent = nullptr);

    // Element index for fields that belong to a control array; -1 otherwise.
    int Index = -1;

    // Menu handler of "EditSelectAll": selects the whole text. The field registers it on
    // itself with the shared menu bar when it is made.
    bool _EditSelectAll_Action();

    // Fills `base` with the six items of the context menu (always the same six); true.
    bool Event_ConstructContextualMenu(QMenu *base);
    // Carries out the chosen item, told apart by its text alone (each text looked up again
    // now); true, also for an item that matches nothing.
    bool Event_ContextualMenuAction(QAction *hitItem);

signals:
    // Focus really entered or left the field (not a popup or a window activation).
    void GotFocus();
    void LostFocus();
    // The selection or the caret moved.
    void SelChange();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
