#pragma once
// The main window's size fields as the calculations see them: their unit as the unit buttons show
// it, the number a field holds, and a computed text written into a field.

#include "calc/numtext.h"
#include "calc/units.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace fields {

// The unit of the checked button among bmm, bcm, binch and bpt; Unit::None when none of the four
// is checked (the hidden pica button is not one of them).
inline calc::Unit selectedUnit(const ZuzivuvWin &window) {
    if (window.bmm()->isChecked())
        return calc::Unit::Mm;
    if (window.bcm()->isChecked())
        return calc::Unit::Cm;
    if (window.binch()->isChecked())
        return calc::Unit::Inch;
    if (window.bpt()->isChecked())
        return calc::Unit::Pt;
    return calc::Unit::None;
}

inline double number(const QLineEdit *field) {
    return calc::val(field->text());
}

// A computed text goes into the field; no text (the value was not finite) leaves it as it is.
inline void write(QLineEdit *field, const std::optional<QString> &text) {
    if (field && text)
        field->setText(*text);
}

} // namespace fields
