/*
 * Turns a scale percentage and the original sides into enlarged sides, and works a whole-percent
 * scale back from an enlarged side. It also plans how the scale list shows a percentage that none
 * of its design rows holds. scaleListChange only describes the change; applyScaleListChange
 * carries it out on a plain model, in the order the struct gives, so the list can be tested
 * without a widget. Both proportional helpers go through aspectFactor, so an original height of 0
 * leaves either field as it is.
 */
#include "calc/enlargement.h"

#include "calc/numtext.h"

#include <cmath>

namespace calc {

double scaleFactor(QStringView scaleText) {
    return val(scaleText) / 100.0;
}

// Example: 20 x 30 at "150" gives factor 1.5 and the texts of 30 and 45.
SizeTexts enlargedSize(double originalWidth, double originalHeight, QStringView scaleText) {
    const double factor = scaleFactor(scaleText);
    return {fieldText(originalWidth * factor), fieldText(originalHeight * factor)};
}

std::optional<double> workedBackScale(double originalWidth, double originalHeight, double enlargedWidth,
                                      double enlargedHeight, SidePair pair) {
    // The negated comparisons also turn away sides that are NaN.
    if (!(enlargedWidth > 0.0) || !(enlargedHeight > 0.0))
        return std::nullopt;
    double original = 0.0;
    double enlarged = 0.0;
    switch (pair) {
    case SidePair::Widths:
        original = originalWidth;
        enlarged = enlargedWidth;
        break;
    case SidePair::Heights:
        original = originalHeight;
        enlarged = enlargedHeight;
        break;
    // A SidePair made from any integer other than 1 or 2 gives nothing.
    default:
        return std::nullopt;
    }
    // Example: an original width of 20 and an enlarged width of 31 give 3100 / 20 = 155. An
    // original of 0 gives infinity, so the result is nothing.
    const double percent = (100.0 * enlarged) / original;
    if (!std::isfinite(percent))
        return std::nullopt;
    return round(percent);
}

ScaleListChange scaleListChange(const QStringList &rows, double percent) {
    ScaleListChange change;
    if (!std::isfinite(percent))
        return change;
    const auto count = rows.size();
    int found = -1;
    // There is no break, so when several design rows hold the same number, the last one is chosen.
    for (int i = 0; i < ScaleDesignRows && i < count; ++i) {
        if (val(rows.at(i)) == percent)
            found = i;
    }
    if (found >= 0) {
        change.select = found;
        return change;
    }
    // Example: 22 rows grow to 24 and index 23 is selected. 23 rows grow to 24. 24 rows lose row
    // 23 and gain the new row, staying at 24. In each case index 23 is selected.
    qsizetype newCount = count;
    if (count == ScaleDesignRows) {
        change.appendSeparator = true;
        newCount += 2;
    } else if (count == ScaleDesignRows + 1) {
        newCount += 1;
    } else if (count == ScaleDesignRows + 2) {
        change.removeOwnRow = true;
    } else {
        return change;
    }
    change.appendRow = str(percent);
    change.select = static_cast<int>(newCount - 1);
    return change;
}

void applyScaleListChange(ScaleList &list, const ScaleListChange &change) {
    // Removal comes first, so the appended row takes index 23 again. A selection on the removed
    // row is cleared until the select step sets it.
    if (change.removeOwnRow && list.rows.size() > ScaleOwnRow) {
        list.rows.removeAt(ScaleOwnRow);
        if (list.selected == ScaleOwnRow)
            list.selected = -1;
    }
    if (change.appendSeparator)
        list.rows.append(QString());
    if (change.appendRow)
        list.rows.append(*change.appendRow);
    if (change.select >= 0 && change.select < list.rows.size())
        list.selected = change.select;
}

std::optional<double> aspectFactor(double originalWidth, double originalHeight) {
    const double factor = originalWidth / originalHeight;
    if (!std::isfinite(factor))
        return std::nullopt;
    return factor;
}

std::optional<QString> proportionalHeight(double enlargedWidth, double originalWidth, double originalHeight) {
    const auto factor = aspectFactor(originalWidth, originalHeight);
    if (!factor)
        return std::nullopt;
    // Example: an original of 20 x 30 gives factor 20/30, so an enlarged width of 40 gives a
    // height of 60.
    return fieldText(enlargedWidth / *factor);
}

std::optional<QString> proportionalWidth(double enlargedHeight, double originalWidth, double originalHeight) {
    const auto factor = aspectFactor(originalWidth, originalHeight);
    if (!factor)
        return std::nullopt;
    return fieldText(enlargedHeight * *factor);
}

} // namespace calc
