#include "calc/megapixels.h"

#include "calc/numtext.h"

#include <cmath>

namespace calc {

std::optional<PixelSides> megapixelSides(double megapixels, double widthTerm, double heightTerm) {
    // The terms count only through their ratio: -3 : -4 is the portrait 3 : 4.
    const double ratio = widthTerm / heightTerm;
    if (!(ratio > 0.0) || !std::isfinite(ratio) || !(megapixels >= 0.0))
        return std::nullopt;
    const double side = std::sqrt(megapixels * 1000000.0);
    const PixelSides sides{side * std::sqrt(ratio), side * std::sqrt(heightTerm / widthTerm)};
    // A count too large for a double, or a ratio so near 0 that its inverse overflows.
    if (!std::isfinite(sides.width) || !std::isfinite(sides.height))
        return std::nullopt;
    return sides;
}

std::optional<SizeTexts> megapixelSideTexts(double megapixels, double widthTerm, double heightTerm) {
    const auto sides = megapixelSides(megapixels, widthTerm, heightTerm);
    if (!sides)
        return std::nullopt;
    return SizeTexts{format(round(sides->width), u"#"), format(round(sides->height), u"#")};
}

} // namespace calc
