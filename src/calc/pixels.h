#pragma once
// Pixels and print sizes through a resolution in pixels per inch.

#include "calc/units.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// Pixels along a side: Round(resolution x side in inches), the side in `unit` (toInches).
// Serves both the scan's pixels from the scanned size and an image's pixels from a typed print size.
double pixelsFromSize(double size, Unit unit, double resolution);
// The same as default number text; nothing when it is not finite.
std::optional<QString> pixelsFromSizeText(double size, Unit unit, double resolution);

// The mask a print size is written with: "#.##" mm, "#.###" cm, "#.####" inch, "#.#" pt;
// empty for picas and no unit.
QString printSizeMask(Unit unit);

// The print size of `pixels` at `resolution` in `unit` (inches = pixels / resolution; mm 25.4 x,
// cm 2.54 x, inch as is, pt inches / 0.013888889).
double printSize(double pixels, double resolution, Unit unit);
// The text for the print-size field:
// - a resolution not above 0 empties the field: "";
// - picas or no unit leave it as it is: nothing;
// - otherwise the print size with the unit's mask (nothing if it is not finite).
std::optional<QString> printSizeText(double pixels, double resolution, Unit unit);

} // namespace calc
