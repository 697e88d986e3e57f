#pragma once
// Units of length: the unit codes (the names of the unit buttons), the fixed conversion factors,
// and the unit switch that rewrites the original size in a newly chosen unit.

#include "calc/fieldtext.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// Mm, Cm, Inch, Pt are the four unit buttons; Pica is the hidden pica choice; None is no unit.
enum class Unit { None, Mm, Cm, Inch, Pt, Pica };

// "bmm", "bcm", "binch", "bpt", "bpi"; any other text (empty included) is Unit::None.
Unit unitFromCode(QStringView code);
// The code of a unit; empty for Unit::None.
QString unitCode(Unit unit);

// The conversion factors, exactly these decimals (a point is 0.013888889 inch, not 1/72).
inline constexpr double MmPerInch = 25.4;
inline constexpr double CmPerInch = 2.54;
inline constexpr double MmPerCm = 10.0;
inline constexpr double InchPerPoint = 0.013888889;
inline constexpr double CmPerPoint = 0.035277778;
inline constexpr double MmPerPoint = 0.35277778;

// A size in inches: mm / 25.4, cm / 2.54, pt x 0.013888889; inches, picas and no unit are
// taken as inches unchanged.
double toInches(double size, Unit unit);

// A number in unit `from` brought into unit `to` by the factors above (into points it divides by
// the point factor); the one conversion behind the unit switch, inches, print sizes and the
// document size. Unchanged when the units are equal, or when either of them is not one of mm, cm,
// inch and pt.
double convertUnit(double value, Unit from, Unit to);

// The paper-size table's width and height cells of a unit (mm 1/2, cm 3/4, inch 5/6, pt 7/8);
// nothing for picas and no unit.
struct TableCells {
    int width;
    int height;
};
std::optional<TableCells> tableCells(Unit unit);

// Heading over a size: the localised "Size", " (", the unit code as it is, "):" -> "Size (bcm):".
QString sizeHeading(QStringView unitCode);

// The original size rewritten for a switch to unit `to`: the texts for the width and then the
// height field. `width` and `height` are the numbers now in the original-size fields, `from` the
// unit they are in (the recorded unit), `paperRow` the row selected in the original-size list
// (-1 for none).
// - An A or B row (0..21) is read again from the paper-size table in the new unit, each side as
//   default number text; a landscape pair (width > height) keeps its orientation.
// - Any other row converts both numbers from `from` to `to` and writes them with the mask "#.###".
// A unit `to` without table cells (picas, none) always converts, which keeps the numbers.
SizeTexts switchedOriginalSize(double width, double height, Unit from, Unit to, int paperRow);

} // namespace calc
