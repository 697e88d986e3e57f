#pragma once
// Field texts of computed values. A value that is not finite never reaches a field: these give
// no text at all for it, and the caller then leaves the field as it is.

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// The texts for a pair of size fields, written width first. A side without a text is left as
// it is (its value was not finite).
struct SizeTexts {
    std::optional<QString> width;
    std::optional<QString> height;
    friend bool operator==(const SizeTexts &, const SizeTexts &) = default;
};

// Default number text of a finite value; nothing for infinity or NaN.
std::optional<QString> fieldText(double value);
// Masked text ("#", "#.#", ... "#.####") of a finite value; nothing for infinity or NaN.
std::optional<QString> fieldText(double value, QStringView mask);

} // namespace calc
