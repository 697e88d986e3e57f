// The megapixel group: pixel sides from a megapixel count and an aspect ratio.

#include "mainwindow/form/ZuzivuvWin.h"

void ZuzivuvWin::SivujenKoot(double, double, double) {}
void ZuzivuvWin::tyhjennaMegapikselikentat() {}
void ZuzivuvWin::NaytaMegapikselit(bool) {}
void ZuzivuvWin::MegapikselitPoisNakyvista() {}
