/*
 * Every cell and the row list come back empty, and a size is its cell's value divided by 100.
 */
#include "mainwindow/form/mittavertailutaulukko.h"

#include "calc/numtext.h"

namespace mittavertailutaulukko {

QString cell(int, int) { return QString(); }

double size(int row, int column) { return calc::val(cell(row, column)) / 100.0; }

QStringList rows() { return {}; }

} // namespace mittavertailutaulukko
