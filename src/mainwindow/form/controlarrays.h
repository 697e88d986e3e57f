#pragma once
// The main window's control-array classes: every element of an array is registered under the
// array's name and told apart by the index it is constructed with. One handler per event serves
// all elements of an array and learns the element from its argument.

#include "app/omaKentta.h"

#include <QLabel>

namespace controlarrays {

// The size headings OtsikkoSize(0..2).
class OtsikkoSize : public QLabel {
    Q_OBJECT
public:
    explicit OtsikkoSize(int index, QWidget *parent = nullptr) : QLabel(parent), Index(index) {}
    const int Index;
};

// The pixel-width fields pikselia(0..1).
class pikselia : public omaKentta {
    Q_OBJECT
public:
    explicit pikselia(int index, QWidget *parent = nullptr) : omaKentta(parent) { Index = index; }
};

// The pixel-height fields pikselib(0..1).
class pikselib : public omaKentta {
    Q_OBJECT
public:
    explicit pikselib(int index, QWidget *parent = nullptr) : omaKentta(parent) { Index = index; }
};

} // namespace controlarrays
