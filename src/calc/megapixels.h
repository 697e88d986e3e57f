#pragma once
// Pixel sides from a megapixel count and an aspect ratio.

#include "calc/fieldtext.h"

#include <optional>

namespace calc {

struct PixelSides {
    double width;
    double height;
};

// The sides of an image of `megapixels` million pixels in the ratio widthTerm : heightTerm:
// s = sqrt(megapixels x 1000000), width = s x sqrt(widthTerm / heightTerm),
// height = s x sqrt(heightTerm / widthTerm). Only the ratio of the terms counts, so two negative
// terms are a real ratio. Nothing for a ratio that is not above 0 or not finite (a term of 0,
// terms of opposite sign, a term that is not finite), a negative count, or sides that are not
// finite.
std::optional<PixelSides> megapixelSides(double megapixels, double widthTerm, double heightTerm);

// The sides rounded and written with the mask "#" (12 at 4 : 3 gives "4000" x "3000");
// nothing where megapixelSides gives nothing: the pixel fields stay as they are.
std::optional<SizeTexts> megapixelSideTexts(double megapixels, double widthTerm, double heightTerm);

} // namespace calc
