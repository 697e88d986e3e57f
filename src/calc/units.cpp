/*
 * Maps unit button codes to units and back, converts values between mm, cm, inches and points, and
 * picks the paper-table cells for a unit. convertUnit is the one conversion path: toInches and
 * switchedOriginalSize both go through it, and picas or no unit pass a value through unchanged. On
 * a unit switch, switchedOriginalSize prefers the exact table text of a recognised A or B row over
 * a converted value.
 */
#include "calc/units.h"

#include "calc/numtext.h"
#include "calc/papertable.h"
#include "texts/kieliversiot.h"

namespace calc {

namespace {

// Each unit with its code, the name of its button.
struct UnitCode {
    Unit unit;
    QStringView code;
};
// Both lookups search this in order; each unit and each code appears once, so the first match is
// the only one, and Unit::None has no code.
constexpr UnitCode unitCodes[] = {
    {Unit::Mm, u"bmm"}, {Unit::Cm, u"bcm"}, {Unit::Inch, u"binch"}, {Unit::Pt, u"bpt"}, {Unit::Pica, u"bpi"}};

} // namespace

Unit unitFromCode(QStringView code) {
    for (const UnitCode &entry : unitCodes)
        if (code == entry.code)
            return entry.unit;
    return Unit::None;
}

QString unitCode(Unit unit) {
    for (const UnitCode &entry : unitCodes)
        if (unit == entry.unit)
            return entry.code.toString();
    return QString();
}

double toInches(double size, Unit unit) {
    return convertUnit(size, unit, Unit::Inch);
}

// Switches on the target first, then the source; a source equal to the target, or picas or no unit
// on either side, returns the value unchanged.
double convertUnit(double value, Unit from, Unit to) {
    switch (to) {
    case Unit::Mm:
        switch (from) {
        case Unit::Cm:
            return value * MmPerCm;
        case Unit::Inch:
            return value * MmPerInch;
        case Unit::Pt:
            return value * MmPerPoint;
        default:
            return value;
        }
    case Unit::Cm:
        switch (from) {
        case Unit::Mm:
            return value / MmPerCm;
        case Unit::Inch:
            return value * CmPerInch;
        case Unit::Pt:
            return value * CmPerPoint;
        default:
            return value;
        }
    case Unit::Inch:
        switch (from) {
        case Unit::Mm:
            return value / MmPerInch;
        case Unit::Cm:
            return value / CmPerInch;
        case Unit::Pt:
            return value * InchPerPoint;
        default:
            return value;
        }
    case Unit::Pt:
        switch (from) {
        case Unit::Mm:
            return value / MmPerPoint;
        case Unit::Cm:
            return value / CmPerPoint;
        case Unit::Inch:
            return value / InchPerPoint;
        default:
            return value;
        }
    case Unit::Pica:
    case Unit::None:
        break;
    }
    return value;
}

std::optional<TableCells> tableCells(Unit unit) {
    switch (unit) {
    case Unit::Mm:
        return TableCells{1, 2};
    case Unit::Cm:
        return TableCells{3, 4};
    case Unit::Inch:
        return TableCells{5, 6};
    case Unit::Pt:
        return TableCells{7, 8};
    case Unit::Pica:
    case Unit::None:
        break;
    }
    return std::nullopt;
}

QString sizeHeading(QStringView unitCode) {
    return kieliversiot::kTekstiKoko() + QStringLiteral(" (") + unitCode.toString() + QStringLiteral("):");
}

SizeTexts switchedOriginalSize(double width, double height, Unit from, Unit to, int paperRow) {
    const auto cells = tableCells(to);
    // Only A and B rows qualify, so a film or empty row falls through to conversion. The table is
    // upright, so a landscape pair swaps the texts back: A4 landscape switched to cm gives "29.7"
    // and "21".
    if (cells && paperRow >= 0 && paperRow < mittavertailutaulukko::PaperRowCount) {
        const QString w = str(mittavertailutaulukko::size(paperRow, cells->width));
        const QString h = str(mittavertailutaulukko::size(paperRow, cells->height));
        if (width > height)
            return {h, w};
        return {w, h};
    }
    static constexpr QStringView mask = u"#.###";
    // Each side is otherwise converted and masked "#.###" whatever the target unit; a non-finite
    // result leaves that side as it is.
    return {fieldText(convertUnit(width, from, to), mask), fieldText(convertUnit(height, from, to), mask)};
}

} // namespace calc
