#pragma once
// What a person may type into a field with a digit mask ("###"): the digits 0-9 and no more of them
// than the mask has places. Text set by code is not checked.
//
// Checked by hand rather than with a regular expression: the main window makes one at start-up,
// and a compiled expression would cost that start-up memory it never needs.

#include <QValidator>

class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    DigitsValidator(int places, QObject *parent = nullptr);
    State validate(QString &input, int &position) const override;

private:
    int places_;
};
