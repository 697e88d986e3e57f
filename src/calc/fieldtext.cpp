/*
 * Turns a computed value into field text, giving nothing for infinity or NaN so the field keeps
 * its text.
 */
#include "calc/fieldtext.h"

#include "calc/numtext.h"

#include <cmath>

namespace calc {

std::optional<QString> fieldText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return str(value);
}

std::optional<QString> fieldText(double value, QStringView mask) {
    if (!std::isfinite(value))
        return std::nullopt;
    return format(value, mask);
}

} // namespace calc
