/*
 * Matches a pair of sides against the A and B rows of the paper table in a unit's cells, maps the
 * result to a row of either paper-size list, and writes a picked row's sides as field texts;
 * tableCells decides which two cells a unit reads.
 */
#include "calc/paperrecognition.h"

#include "calc/numtext.h"
#include "calc/papertable.h"

namespace calc {

int recognisePaper(double a, double b, Unit unit) {
    int result = NoPaper;
    const auto cells = tableCells(unit);
    if (!cells)
        return result;
    // Decided once: the longer first side of a landscape pair is compared with the height.
    const bool landscape = a > b;
    // Example: in mm, 297 x 210 is landscape, so 297 is checked against cell 2 (height) and 210
    // against cell 1, matching A4 (row 4).
    const int cellForA = landscape ? cells->height : cells->width;
    const int cellForB = landscape ? cells->width : cells->height;
    for (int row = 0; row < mittavertailutaulukko::PaperRowCount; ++row) {
        if (a == mittavertailutaulukko::size(row, cellForA) &&
            b == mittavertailutaulukko::size(row, cellForB))
            result = row;
    }
    return result;
}

int originalListRow(int recognised) {
    return recognised >= 0 && recognised < NoPaper ? recognised : OriginalListEmptyRow;
}

int enlargedListRow(int recognised) {
    return recognised >= 0 && recognised < NoPaper ? recognised : EnlargedListEmptyRow;
}

std::optional<SizeTexts> paperSizeTexts(int row, Unit unit) {
    const auto cells = tableCells(unit);
    if (!cells || row < 0 || row >= mittavertailutaulukko::RowCount)
        return std::nullopt;
    return SizeTexts{str(mittavertailutaulukko::size(row, cells->width)),
                     str(mittavertailutaulukko::size(row, cells->height))};
}

} // namespace calc
