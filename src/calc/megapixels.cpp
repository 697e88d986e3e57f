#include "calc/megapixels.h"

#include "calc/numtext.h"

#include <cmath>

namespace calc {

std::optional<PixelSides> megapixelSides(double megapixels, double widthTerm, double heightTerm) {
    if (!(widthTerm > 0.0) || !(heightTerm > 0.0) || !(megapixels >= 0.0))
        return std::nullopt;
    const double side = std::sqrt(megapixels * 1000000.0);
    const PixelSides sides{side * std::sqrt(widthTerm / heightTerm),
                           side * std::sqrt(heightTerm / widthTerm)};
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
