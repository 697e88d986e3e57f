#include "app/omaKentta.h"

omaKentta::omaKentta(QWidget *parent) : QLineEdit(parent) {}

bool omaKentta::_EditSelectAll_Action() {
    selectAll();
    return true;
}
