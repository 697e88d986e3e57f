#pragma once
// The unit of the size fields as the main window's unit buttons show it.

#include "calc/units.h"
#include "mainwindow/form/ZuzivuvWin.h"

#include <QRadioButton>

namespace calc {

// The unit of the checked button among bmm, bcm, binch and bpt; Unit::None when none of the four
// is checked (the hidden pica button is not one of them).
inline Unit selectedUnit(const ZuzivuvWin &window) {
    if (window.bmm()->isChecked())
        return Unit::Mm;
    if (window.bcm()->isChecked())
        return Unit::Cm;
    if (window.binch()->isChecked())
        return Unit::Inch;
    if (window.bpt()->isChecked())
        return Unit::Pt;
    return Unit::None;
}

} // namespace calc
