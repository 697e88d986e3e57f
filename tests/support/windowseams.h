#pragma once
// The main window's outside world for tests that open and close it: a home of its own (so the
// preferences file is this run's alone), the keys held at opening, and the program's end recorded
// instead of carried out.

#include <QList>
#include <QTemporaryDir>
#include <Qt>

struct MainWindowSeams {
    QTemporaryDir home;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    QList<int> exitCodes;

    // From initTestCase(): false when the home could not be made or is not where the file goes.
    bool install();
    // From init(): no key held, no end recorded.
    void reset() {
        held = Qt::NoModifier;
        exitCodes.clear();
    }
};
