// The preferences file QuorvelPrefFile.

#include "mainwindow/form/ZuzivuvWin.h"

void ZuzivuvWin::kirjoitapreferenssit() {}
void ZuzivuvWin::luepreferenssit() {}
