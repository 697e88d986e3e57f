#pragma once
// Paper sizes: recognising a pair of sides as an A or B size, and the sizes of a picked row.

#include "calc/fieldtext.h"
#include "calc/units.h"

#include <optional>

namespace calc {

// The recognition result for "no A or B size" (the first row after A0..A10, B0..B10).
inline constexpr int NoPaper = 22;
// The first empty row of each paper-size list, selected for a pair that is no A or B size.
inline constexpr int OriginalListEmptyRow = 29; // after the seven film formats
inline constexpr int EnlargedListEmptyRow = 22; // after B10

// The row 0..21 of the A or B size whose table cells in `unit` (divided by 100) equal the two sides
// exactly, or NoPaper. A landscape pair (a > b) is compared with the row's height and width.
// The last matching row wins; no unit or picas give NoPaper without reading the table.
int recognisePaper(double a, double b, Unit unit);

// The row a paper-size list selects for a recognition result (0..21 as is, NoPaper its empty row).
int originalListRow(int recognised);
int enlargedListRow(int recognised);

// The width and height of table row `row` (0..28) in `unit`, as default number text, upright.
// Nothing for a row outside the table or a unit without table cells: the fields keep their texts.
std::optional<SizeTexts> paperSizeTexts(int row, Unit unit);

} // namespace calc
