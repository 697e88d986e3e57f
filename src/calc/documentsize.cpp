/*
 * Works out a document's size in megabytes from its sides, unit, resolution and colour mode, and
 * turns the result into field text. The names of the colour buttons map to modes through one
 * four-entry table, which is searched in both directions. The scanned rule converts each side to
 * centimetres and counts whole pixels per square centimetre. The digital rule multiplies the pixel
 * count by a factor that depends on the mode. Both rules give 0 when there is no mode.
 */
#include "calc/documentsize.h"

#include "calc/fieldtext.h"
#include "calc/numtext.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

// Each colour mode with its code, the name of its button.
struct ColourModeCode {
    ColourMode mode;
    QStringView code;
};
constexpr ColourModeCode colourModeCodes[] = {{ColourMode::LineArt, u"blineart"},
                                              {ColourMode::Grey, u"bharmaa"},
                                              {ColourMode::Rgb, u"brgb"},
                                              {ColourMode::Cmyk, u"bcmyk"}};

} // namespace

ColourMode colourModeFromCode(QStringView code) {
    // The comparison is exact and case-sensitive, and the first matching entry wins.
    for (const ColourModeCode &entry : colourModeCodes)
        if (code == entry.code)
            return entry.mode;
    return ColourMode::None;
}

QString colourModeCode(ColourMode mode) {
    for (const ColourModeCode &entry : colourModeCodes)
        if (mode == entry.mode)
            return entry.code.toString();
    // ColourMode::None has no entry in the table, so it gives an empty string.
    return QString();
}

namespace {

// A side in centimetres; 0 for picas and no unit, which give no area.
double centimetres(double size, Unit unit) {
    if (unit == Unit::Pica || unit == Unit::None)
        return 0.0;
    return convertUnit(size, unit, Unit::Cm);
}

} // namespace

double scannedDocumentMegabytes(double width, double height, Unit unit, double resolution, ColourMode mode) {
    double bits = 0.0;
    switch (mode) {
    case ColourMode::LineArt:
        bits = 1.0;
        break;
    case ColourMode::Grey:
        bits = 8.0;
        break;
    case ColourMode::Rgb:
        bits = 24.0;
        break;
    case ColourMode::Cmyk:
        bits = 32.0;
        break;
    case ColourMode::None:
        return 0.0;
    }
    const double area = centimetres(width, unit) * centimetres(height, unit);
    // Whole pixels per square centimetre, cut before anything else multiplies them.
    long long pixelsPerCm2 = 0;
    // The pixel count is checked before the area is used, so a resolution whose count overflows
    // gives infinity even when the unit gives an area of 0.
    if (!toInteger(trunc((resolution / CmPerInch) * resolution / CmPerInch), pixelsPerCm2))
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(pixelsPerCm2) * area * bits / 8192000.0;
}

double digitalDocumentMegabytes(double pixelWidth, double pixelHeight, ColourMode mode) {
    // Example: 3000 x 2000 pixels in RGB give 6,000,000 x 2.86 / 1,000,000 = 17.16.
    const double pixels = pixelHeight * pixelWidth;
    double factor = 0.0;
    switch (mode) {
    case ColourMode::LineArt:
        factor = 0.12;
        break;
    case ColourMode::Grey:
        factor = 0.95;
        break;
    case ColourMode::Rgb:
        factor = 2.86;
        break;
    case ColourMode::Cmyk:
        factor = 3.82;
        break;
    case ColourMode::None:
        return 0.0;
    }
    return factor * pixels / 1000000.0;
}

std::optional<QString> documentSizeText(double megabytes) {
    // Keeps two decimals: 17.1634 becomes round(1716.34) / 100, which is 17.16.
    return fieldText(round(100.0 * megabytes) / 100.0);
}

} // namespace calc
