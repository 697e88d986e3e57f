#pragma once
// The input field of the size, pixel, scan-resolution and document-size fields.

#include <QLineEdit>

class omaKentta : public QLineEdit {
    Q_OBJECT
public:
    explicit omaKentta(QWidget *parent = nullptr);

    // Element index for fields that belong to a control array; -1 otherwise.
    int Index = -1;

    // Menu handler of "EditSelectAll": selects the whole text.
    bool _EditSelectAll_Action();

signals:
    // Focus really entered or left the field (not a popup or a window activation).
    void GotFocus();
    void LostFocus();
    // The selection or the caret moved.
    void SelChange();
};
