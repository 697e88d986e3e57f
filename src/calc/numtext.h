#pragma once
// Number texts: the one place where field texts become numbers and numbers become field texts.
// Everything is independent of the locale: '.' is the only decimal separator.

#include <QString>
#include <QStringView>

namespace calc {

// Reads a field's text as a number: surrounding blanks ignored, then the longest leading
// [+-]digits[.digits] (or .digits), with an exponent e[+-]digits only when digits follow.
// No leading number, "inf", "nan", hex and out-of-range values give 0.
double val(QStringView text);

// Default number text: at most 7 significant digits in fixed notation, the whole-number part
// never rounded away, trailing zeros and a trailing point removed, "-0" written "0".
// A value that is not finite gives an empty text; callers never write such a value.
QString str(double value);

// Number masks "#", "#.#", "#.##", "#.###", "#.####": rounded to that many decimals, halves away
// from zero, trailing zeros and a trailing point removed.
QString format(double value, int decimals);
QString format(double value, QStringView mask);

// Rounding half away from zero to a whole number, and truncation toward zero.
double round(double value);
double trunc(double value);

// Whole number for a finite value within the range of a 64-bit integer; false otherwise.
bool toInteger(double value, long long &out);

} // namespace calc
