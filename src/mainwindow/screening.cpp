// Screening: shades of grey, print quality, screen frequency and printer resolution advice.

#include "mainwindow/form/ZuzivuvWin.h"

#include "app/omaKentta.h"
#include "calc/numtext.h"
#include "calc/screening.h"
#include "windows/windowkit.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

#include <initializer_list>

// The number of shades of grey; empty while no screen frequency is chosen (nothing to divide by).
void ZuzivuvWin::laskesavyt() {
    savymaara()->setPlainText(
        calc::shadesOfGreyText(calc::val(tulostusres()->currentText()), calc::val(lpi()->currentText())));
}

// The print-quality grade of the lines-per-centimetre row, text first, then its italic style.
void ZuzivuvWin::asetalehtilaatu() {
    const calc::PrintQuality quality = calc::printQuality(lpcm()->currentIndex());
    lehtilaatu()->setText(calc::qualityText(quality.band));
    QFont font = designedCaptionFont(lehtilaatu());
    font.setItalic(quality.italic);
    setDesignedFont(lehtilaatu(), font);
}

// Shows the screening controls for the colour mode and writes the scan resolution that follows:
// in line art the printer resolution (at most 1200), otherwise screen frequency x quality factor.
// While no screen frequency is chosen nothing changes.
void ZuzivuvWin::nautalinjarasterivalikot() {
    if (lpcm()->currentIndex() < 0)
        return;
    const std::initializer_list<QWidget *> screening = {
        linjatiheysmaksimi(), StaticText13(), StaticText14(), StaticText17(), StaticText18(), StaticText6(),
        lehtilaatu(),         lpcm(),         lpi(),          savymaara(),    piks()};
    if (blineart()->isChecked()) {
        tulostinresminimi()->setVisible(false);
        for (QWidget *control : screening)
            control->setVisible(false);
        skandpi()->setText(calc::lineArtScanResolutionText(calc::val(tulostusres()->currentText())));
        return;
    }
    // The minimum-resolution advice belongs to the large form only.
    if (centralWidget()->height() == LargeHeight)
        tulostinresminimi()->setVisible(true);
    for (QWidget *control : screening)
        control->setVisible(true);
    if (const auto resolution = calc::screenedScanResolutionText(calc::val(lpi()->currentText()),
                                                                 calc::val(piks()->currentText())))
        skandpi()->setText(*resolution);
}

void ZuzivuvWin::oletusteksti() {
    oletus()->setText(calc::defaultScreenAdvice(tulostusres()->currentText(), blineart()->isChecked()));
}

QString ZuzivuvWin::maksimilinjatiheys() {
    return calc::maxScreenFrequencyText(calc::val(tulostusres()->currentText()));
}

QString ZuzivuvWin::minimitulostinresoluutio() {
    return calc::minPrinterResolutionText(calc::val(lpi()->currentText()));
}
