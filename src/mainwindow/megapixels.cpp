// The megapixel group: pixel sides from a megapixel count and an aspect ratio.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/SuuntaKangas.h"
#include "app/omaKentta.h"
#include "calc/megapixels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

// The image's pixel sides from `megapixels` million pixels in the ratio first : second, then its
// print size, height first. A ratio of the terms that is not above 0 (a term of 0, terms of
// opposite sign) or not finite, or a negative count, gives no real sides: then nothing is written
// and the print size is left alone.
void ZuzivuvWin::SivujenKoot(double megapixels, double first, double second) {
    const auto sides = calc::megapixelSideTexts(megapixels, first, second);
    if (!sides || !sides->width || !sides->height)
        return;
    pikselia(1)->setText(*sides->width);
    pikselib(1)->setText(*sides->height);
    sentitDigistaOikea();
    sentitDigistaVasen();
}

// Empties the megapixel count and the aspect terms and clears the preset list; the pixel fields
// keep what they hold.
void ZuzivuvWin::tyhjennaMegapikselikentat() {
    TextFieldMegapikselit()->setText(QString());
    TextFieldKuvasuhde1()->setText(QString());
    TextFieldKuvasuhde2()->setText(QString());
    PopupMenu1()->setCurrentIndex(-1);
}

void ZuzivuvWin::NaytaMegapikselit(bool show) {
    GroupBoxMegapikselit()->setVisible(show);
}

// Folds the arrow and hides the group, when the group is open.
void ZuzivuvWin::MegapikselitPoisNakyvista() {
    if (Canvas1()->MikaSuunta() != 2)
        return;
    Canvas1()->VaihdaSuuntaa();
    Canvas1()->repaint();
    NaytaMegapikselit(false);
}
