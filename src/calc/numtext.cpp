#include "calc/numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace calc {

double val(QStringView text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const char *start = p;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char *digitsStart = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    bool haveDigits = p > digitsStart;
    if (p < end && *p == '.') {
        const char *fracStart = p + 1;
        const char *q = fracStart;
        while (q < end && *q >= '0' && *q <= '9')
            ++q;
        if (q > fracStart || haveDigits) {
            haveDigits = haveDigits || q > fracStart;
            p = q;
        }
    }
    if (!haveDigits)
        return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        const char *expDigits = q;
        while (q < end && *q >= '0' && *q <= '9')
            ++q;
        if (q > expDigits)
            p = q;
    }
    // from_chars does not accept a leading '+'.
    const char *numStart = (*start == '+') ? start + 1 : start;
    double result = 0.0;
    const auto [ptr, ec] = std::from_chars(numStart, p, result, std::chars_format::general);
    if (ec != std::errc() || ptr != p || !std::isfinite(result))
        return 0.0;
    return result;
}

namespace {

// A value's decimal digits without a point, and where the point stands among them.
struct Decimal {
    std::string digits; // at least one digit, no leading zeros except "0"
    int pointPos = 0;   // number of digits before the decimal point (may be <= 0 or > size)
    bool negative = false;
};

// The value's digits rounded to 15 significant digits, so that binary noise
// (2395.4999999999995 for 150 x 15.97) does not decide a later rounding.
Decimal toDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::scientific, 14);
    std::string s(buf.data(), res.ptr);
    const auto ePos = s.find('e');
    const std::string mantissa = s.substr(0, ePos);
    const int exponent = std::stoi(s.substr(ePos + 1));
    for (char c : mantissa)
        if (c != '.')
            d.digits.push_back(c);
    d.pointPos = exponent + 1;
    return d;
}

// Rounds half away from zero, keeping `decimals` digits after the point, and writes the text
// with trailing zeros and a trailing point removed.
QString roundedText(const Decimal &in, int decimals) {
    std::string digits = in.digits;
    int pointPos = in.pointPos;
    // Pad with leading zeros so that the point lies within or after the digits.
    if (pointPos < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    if (static_cast<int>(digits.size()) < pointPos + decimals)
        digits.append(static_cast<std::size_t>(pointPos + decimals) - digits.size(), '0');
    const std::size_t keep = static_cast<std::size_t>(pointPos + decimals);
    bool roundUp = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointPos));
    std::string frac = digits.substr(static_cast<std::size_t>(pointPos));
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string out;
    const bool isZero = whole == "0" && frac.empty();
    if (in.negative && !isZero)
        out.push_back('-');
    out += whole;
    if (!frac.empty()) {
        out.push_back('.');
        out += frac;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

QString str(double value) {
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    const Decimal d = toDecimal(value);
    // 7 significant digits, but never fewer than the whole-number part.
    const int decimals = std::max(0, 7 - d.pointPos);
    QString text = roundedText(d, decimals);
    // Rounding may carry into a new leading digit (9999999.5 -> 10000000); that is still right.
    return text;
}

QString format(double value, int decimals) {
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    return roundedText(toDecimal(value), std::max(0, decimals));
}

QString format(double value, QStringView mask) {
    const auto point = mask.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
    return format(value, decimals);
}

double round(double value) {
    // Same decision as the "#" mask, so that a rounded value and its masked text never differ.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return std::round(value);
    return val(format(value, 0));
}

double trunc(double value) {
    return std::trunc(value);
}

bool toInteger(double value, long long &out) {
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        return false;
    out = static_cast<long long>(value);
    return true;
}

} // namespace calc
