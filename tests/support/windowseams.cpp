#include "support/windowseams.h"

#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

bool MainWindowSeams::install() {
    QStandardPaths::setTestModeEnabled(true);
    if (!home.isValid())
        return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (!platform::preferencesFilePath().startsWith(home.path()))
        return false;
    // The program's end is the seam's to record; no window closing may end the test run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ZuzivuvWin::heldModifiers = [this] { return held; };
    ZuzivuvWin::endProgram = [this](int code) { exitCodes << code; };
    return true;
}
