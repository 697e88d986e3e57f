#pragma once
// Document size in megabytes, by the rule of each page.

#include "calc/units.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// The colour modes; the codes are the names of the colour buttons.
enum class ColourMode { None, LineArt, Grey, Rgb, Cmyk };

// "blineart", "bharmaa", "brgb", "bcmyk"; any other text is ColourMode::None.
ColourMode colourModeFromCode(QStringView code);
QString colourModeCode(ColourMode mode);

// Scanned page: the scan of `width` x `height` in `unit` at `resolution` ppi.
// Area in square centimetres (0 for picas and no unit) x whole pixels per square centimetre
// (truncated before anything else) x bits per pixel (1, 8, 24, 32) / 8192000; 0 without a mode.
double scannedDocumentMegabytes(double width, double height, Unit unit, double resolution, ColourMode mode);

// Digital page: factor x pixel count / 1000000, the factor 0.12, 0.95, 2.86, 3.82 by the mode;
// 0 without a mode.
double digitalDocumentMegabytes(double pixelWidth, double pixelHeight, ColourMode mode);

// The text for the document-size field: Round(100 x megabytes) / 100 as default number text;
// nothing when it is not finite.
std::optional<QString> documentSizeText(double megabytes);

} // namespace calc
