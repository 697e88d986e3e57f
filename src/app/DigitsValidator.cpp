/*
 * Accepts only text made of the ASCII digits 0-9 that is no longer than the given number of
 * places.
 */
#include "app/DigitsValidator.h"

#include <algorithm>

DigitsValidator::DigitsValidator(int places, QObject *parent) : QValidator(parent), places_(places) {}

QValidator::State DigitsValidator::validate(QString &input, int &position) const {
    Q_UNUSED(position);
    const bool digitsOnly =
        std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Empty input is Acceptable, and there is no Intermediate state.
    return digitsOnly && input.size() <= places_ ? Acceptable : Invalid;
}
