#pragma once
// The paper-size table: A0-A10, B0-B10 and seven film formats, each row of ten cells:
// 0 short name; 1, 2 width and height in hundredths of a millimetre; 3, 4 of a centimetre;
// 5, 6 of an inch; 7, 8 of a point; 9 the width in picas as text ("49p7").
// Pure data: usable without any widget. The main window's hidden list control of the same name
// shows these rows.

#include <QString>
#include <QStringList>

namespace mittavertailutaulukko {

constexpr int RowCount = 29;
constexpr int CellCount = 10;
// Rows 0..21 are the A and B series (the only ones paper-size recognition looks at).
constexpr int PaperRowCount = 22;

// The cell's text; empty for a row or cell out of range.
QString cell(int row, int column);
// The cell's number divided by 100 (a size in the cell's unit); 0 out of range.
double size(int row, int column);
// Each row's ten cells joined by tabs, in row order (the hidden list's items).
QStringList rows();

} // namespace mittavertailutaulukko
