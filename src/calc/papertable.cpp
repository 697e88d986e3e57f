/*
 * Holds the paper-size table as UTF-16 text literals and reads it three ways: a cell's raw text, a
 * cell as a number in its unit, and every row as one tab-joined line. size goes through cell and
 * calc::val, so an out-of-range cell becomes an empty text and then 0. rows also goes through
 * cell, keeping the table's row and cell order.
 */
#include "calc/papertable.h"

#include "calc/numtext.h"

#include <array>

namespace mittavertailutaulukko {

namespace {

using Row = std::array<const char16_t *, CellCount>;

// Name; mm width, height; cm width, height; inch width, height; point width, height (all in
// hundredths); width in picas. Every size upright.
constexpr std::array<Row, RowCount> kRows{{
    {u"A0", u"84100", u"118900", u"8410", u"11890", u"3311", u"4681", u"238400", u"337000", u"198p8"},
    {u"A1", u"59400", u"84100", u"5940", u"8410", u"2339", u"3311", u"168400", u"238400", u"140p4"},
    {u"A2", u"42000", u"59400", u"4200", u"5940", u"1654", u"2339", u"119100", u"168400", u"99p3"},
    {u"A3", u"29700", u"42000", u"2970", u"4200", u"1169", u"1654", u"84200", u"119100", u"70p2"},
    {u"A4", u"21000", u"29700", u"2100", u"2970", u"827", u"1169", u"59500", u"84200", u"49p7"},
    {u"A5", u"14800", u"21000", u"1480", u"2100", u"583", u"827", u"42000", u"59500", u"35p0"},
    {u"A6", u"10500", u"14800", u"1050", u"1480", u"413", u"583", u"29800", u"42000", u"24p10"},
    {u"A7", u"7400", u"10500", u"740", u"1050", u"291", u"413", u"21000", u"29800", u"17p6"},
    {u"A8", u"5200", u"7400", u"520", u"740", u"205", u"291", u"14700", u"21000", u"12p3"},
    {u"A9", u"3700", u"5200", u"370", u"520", u"146", u"205", u"10500", u"14700", u"8p9"},
    {u"A10", u"2600", u"3700", u"260", u"370", u"102", u"146", u"7400", u"10500", u"6p2"},
    {u"B0", u"100000", u"141400", u"10000", u"14140", u"3937", u"5567", u"283500", u"400800", u"236p3"},
    {u"B1", u"70700", u"100000", u"7070", u"10000", u"2783", u"3937", u"200400", u"283500", u"167p0"},
    {u"B2", u"50000", u"70700", u"5000", u"7070", u"1969", u"2783", u"141700", u"200400", u"118p1"},
    {u"B3", u"35300", u"50000", u"3530", u"5000", u"1390", u"1969", u"100100", u"141700", u"83p5"},
    {u"B4", u"25000", u"35300", u"2500", u"3530", u"984", u"1390", u"70900", u"100100", u"59p1"},
    {u"B5", u"17600", u"25000", u"1760", u"2500", u"693", u"984", u"49900", u"70900", u"41p7"},
    {u"B6", u"12500", u"17600", u"1250", u"1760", u"492", u"693", u"35400", u"49900", u"29p6"},
    {u"B7", u"8800", u"12500", u"880", u"1250", u"346", u"492", u"24900", u"35400", u"20p9"},
    {u"B8", u"6200", u"8800", u"620", u"880", u"244", u"346", u"17600", u"24900", u"14p8"},
    {u"B9", u"4400", u"6200", u"440", u"620", u"173", u"244", u"12500", u"17600", u"10p5"},
    {u"B10", u"3100", u"4400", u"310", u"440", u"122", u"173", u"8800", u"12500", u"7p4"},
    {u"F35mm", u"2400", u"3600", u"240", u"360", u"94", u"142", u"6803", u"10205", u"5p8"},
    {u"F645", u"4200", u"5600", u"420", u"560", u"165", u"220", u"11906", u"15874", u"9p11"},
    {u"F6\u00d76", u"5600", u"5600", u"560", u"560", u"220", u"220", u"15874", u"15874", u"13p3"},
    {u"F6\u00d77", u"5600", u"6700", u"560", u"670", u"220", u"264", u"15874", u"18992", u"13p3"},
    {u"F4\u00d75", u"10160", u"12700", u"1016", u"1270", u"400", u"500", u"28800", u"36000", u"24p0"},
    {u"F5\u00d77", u"12700", u"17780", u"1270", u"1778", u"500", u"700", u"36000", u"50400", u"30p0"},
    {u"F8\u00d710", u"20320", u"25400", u"2032", u"2540", u"800", u"1000", u"57600", u"72000", u"48p0"},
}};

} // namespace

// Both indexes are checked before the array is touched, so a caller may pass -1 or a count and get
// an empty text instead of reading outside kRows.
QString cell(int row, int column) {
    if (row < 0 || row >= RowCount || column < 0 || column >= CellCount)
        return QString();
    // The literals are null-terminated char16_t strings, so fromUtf16 reads each up to its
    // terminator, and the film names' × sign stays one character.
    return QString::fromUtf16(kRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// Divides by 100 because the cells hold hundredths: A4's mm width "21000" gives 210. The picas
// cell ("49p7") gives only its leading 49 through val, so 0.49, and a name cell gives 0.
double size(int row, int column) {
    return calc::val(cell(row, column)) / 100.0;
}

// Builds one line per row, RowCount lines in all; reserve only sizes the lists ahead.
QStringList rows() {
    QStringList out;
    out.reserve(RowCount);
    for (int r = 0; r < RowCount; ++r) {
        QStringList cells;
        cells.reserve(CellCount);
        for (int c = 0; c < CellCount; ++c)
            cells << cell(r, c);
        // No cell holds a tab, so a line can be split back into its ten cells.
        out << cells.join(u'\t');
    }
    return out;
}

} // namespace mittavertailutaulukko
