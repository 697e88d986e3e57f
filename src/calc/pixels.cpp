/*
 * Converts between a side in a unit and pixels through a resolution in pixels per inch, both ways
 * passing through inches; the text forms go through fieldText, so a non-finite result leaves the
 * field as it is.
 */
#include "calc/pixels.h"

#include "calc/fieldtext.h"
#include "calc/numtext.h"

namespace calc {

double pixelsFromSize(double size, Unit unit, double resolution) {
    return round(resolution * toInches(size, unit));
}

std::optional<QString> pixelsFromSizeText(double size, Unit unit, double resolution) {
    return fieldText(pixelsFromSize(size, unit, resolution));
}

QString printSizeMask(Unit unit) {
    switch (unit) {
    case Unit::Mm:
        return QStringLiteral("#.##");
    case Unit::Cm:
        return QStringLiteral("#.###");
    case Unit::Inch:
        return QStringLiteral("#.####");
    case Unit::Pt:
        return QStringLiteral("#.#");
    case Unit::Pica:
    case Unit::None:
        break;
    }
    return QString();
}

double printSize(double pixels, double resolution, Unit unit) {
    return convertUnit(pixels / resolution, Unit::Inch, unit);
}

std::optional<QString> printSizeText(double pixels, double resolution, Unit unit) {
    // Checked first: a resolution of 0, a negative one or NaN gives an engaged empty text, which
    // empties the field, unlike the nothing returned below.
    if (!(resolution > 0.0))
        return QString();
    const QString mask = printSizeMask(unit);
    if (mask.isEmpty())
        return std::nullopt;
    return fieldText(printSize(pixels, resolution, unit), mask);
}

} // namespace calc
