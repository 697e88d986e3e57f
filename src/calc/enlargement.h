#pragma once
// Enlargement: the enlarged size from the original size and a scale in percent, the scale worked
// back from an enlarged side (with the scale list's own extra row), and the original's aspect.

#include "calc/fieldtext.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace calc {

// The scale factor of a scale list text: its number divided by 100 (0 for an empty text).
double scaleFactor(QStringView scaleText);

// The enlarged width and height: each original side multiplied by the factor of `scaleText`,
// as default number text.
SizeTexts enlargedSize(double originalWidth, double originalHeight, QStringView scaleText);

// Which sides the scale is worked back from: 1 the widths, 2 the heights.
enum class SidePair { Widths = 1, Heights = 2 };

// The scale in whole percent that turns the original side of `pair` into the enlarged one:
// Round(100 x enlarged / original). Nothing (the scale list stays as it is) unless both enlarged
// sides are above 0, and nothing when the original side is 0 (no finite scale).
std::optional<double> workedBackScale(double originalWidth, double originalHeight, double enlargedWidth,
                                      double enlargedHeight, SidePair pair);

// The scale list: 22 design rows ("900" ... "18"); the program may add a separator as row 22 and
// one scale of its own as row 23. Only the design rows are searched.
inline constexpr int ScaleDesignRows = 22;
inline constexpr int ScaleOwnRow = 23;

// What showing a scale does to the list, applied in this order: remove row 23, append a separator,
// append a row, select a row.
struct ScaleListChange {
    bool removeOwnRow = false;
    bool appendSeparator = false;
    std::optional<QString> appendRow;
    int select = -1; // -1: the selection stays
    friend bool operator==(const ScaleListChange &, const ScaleListChange &) = default;
};

// The change that shows `percent` in a list whose rows are `rows` (a separator is an empty text):
// the last design row whose number equals it is selected; otherwise, by the row count, the list
// gets a separator and the percentage (22 rows), the percentage (23 rows) or the percentage in
// place of its own row (24 rows), and its last row is selected. Any other row count, and a
// percentage that is not finite, change nothing.
ScaleListChange scaleListChange(const QStringList &rows, double percent);

// A plain model of the scale list, for applying a change without a widget.
struct ScaleList {
    QStringList rows; // a separator is an empty text
    int selected = -1;
};
void applyScaleListChange(ScaleList &list, const ScaleListChange &change);

// The original's aspect factor, width / height; nothing when that is not finite (height 0).
std::optional<double> aspectFactor(double originalWidth, double originalHeight);

// The other enlarged side in the original's proportions, as default number text: the height from a
// width (width / factor) and the width from a height (height x factor). Nothing (the field stays as
// it is) when the factor or the result is not finite.
std::optional<QString> proportionalHeight(double enlargedWidth, double originalWidth, double originalHeight);
std::optional<QString> proportionalWidth(double enlargedHeight, double originalWidth, double originalHeight);

} // namespace calc
