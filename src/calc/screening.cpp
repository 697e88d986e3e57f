/*
 * Computes the screening figures from a printer resolution and a screen frequency and turns each
 * into the text or localised advice a field shows. Numbers pass through calc's round, trunc and
 * format, so halves round away from zero and masks drop trailing zeros. The localised words come
 * from kieliversiot; the two-argument text overloads take the word directly, so a caller can
 * supply it.
 */
#include "calc/screening.h"

#include "texts/kieliversiot.h"
#include "calc/fieldtext.h"
#include "calc/numtext.h"

#include <algorithm>
#include <cmath>

namespace calc {

std::optional<double> shadesOfGrey(double printerDpi, double lpi) {
    // An lpi of 0 makes the quotient infinite or NaN, which stays so through round and is turned
    // into nothing below. Example: 600 dpi at 60 lpi gives q = 10 and 100 shades.
    const double q = printerDpi / lpi;
    const double shades = round(q * q);
    if (!std::isfinite(shades))
        return std::nullopt;
    return shades;
}

QString shadesOfGreyText(double printerDpi, double lpi) {
    const auto shades = shadesOfGrey(printerDpi, lpi);
    return shades ? str(*shades) : QString();
}

// The checks run in ascending row order, so each test only sees rows above the earlier ones. Rows
// 7 to 9 and 14 to 15 share a band with their neighbours but come out italic; any row below 4, -1
// included, is the best grade.
PrintQuality printQuality(int lpcmRow) {
    if (lpcmRow < 4)
        return {QualityBand::BetterThanArtMagazine, false};
    if (lpcmRow == 4)
        return {QualityBand::ArtMagazine, false};
    if (lpcmRow == 5)
        return {QualityBand::BetweenMagazineAndArt, false};
    if (lpcmRow == 6)
        return {QualityBand::Magazine, false};
    if (lpcmRow <= 9)
        return {QualityBand::BetweenNewspaperAndMagazine, true};
    if (lpcmRow <= 12)
        return {QualityBand::BetweenNewspaperAndMagazine, false};
    if (lpcmRow == 13)
        return {QualityBand::Newspaper, false};
    if (lpcmRow <= 15)
        return {QualityBand::WorseThanNewspaper, true};
    return {QualityBand::WorseThanNewspaper, false};
}

QString qualityText(QualityBand band) {
    switch (band) {
    case QualityBand::BetterThanArtMagazine:
        return kieliversiot::kSisTekstiLaatuParempiKuinTaidejulkaisu();
    case QualityBand::ArtMagazine:
        return kieliversiot::kSisTekstiLaatuTaidelaatu();
    case QualityBand::BetweenMagazineAndArt:
        return kieliversiot::kSisTekstiLaatuAikaJaTaide();
    case QualityBand::Magazine:
        return kieliversiot::kSisTekstiLaatuAikakauslehti();
    case QualityBand::BetweenNewspaperAndMagazine:
        return kieliversiot::kSisTekstiLaatuSanomaJaAikakaus();
    case QualityBand::Newspaper:
        return kieliversiot::kSisTekstiLaatuSanomalehti();
    case QualityBand::WorseThanNewspaper:
        break;
    }
    return kieliversiot::kSisTekstiLaatuHuono();
}

QString lineArtScanResolutionText(double printerDpi) {
    // trunc comes before the cap: 1200.9 becomes 1200 and 2400 is capped to 1200. NaN stays NaN
    // through std::min, so fieldText gives nothing and the text falls back to "0".
    const double whole = std::min(trunc(printerDpi), static_cast<double>(LineArtMaxResolution));
    return fieldText(whole).value_or(QStringLiteral("0"));
}

std::optional<QString> screenedScanResolutionText(double lpi, double qualityFactor) {
    return fieldText(round(lpi * qualityFactor));
}

QString defaultScreenAdvice(QStringView printerResolutionText, bool lineArt) {
    if (lineArt)
        return QString();
    // Compared as list text, not as a number, so "300.0" or " 300" gives no advice.
    if (printerResolutionText == u"300")
        return kieliversiot::kSisTekstiLinjatiheys60();
    if (printerResolutionText == u"600")
        return kieliversiot::kSisTekstiLinjatiheys85();
    if (printerResolutionText == u"1200")
        return kieliversiot::kSisTekstiLinjatiheys125();
    if (printerResolutionText == u"2400")
        return kieliversiot::kSisTekstiLinajtiheys150();
    return QString();
}

double maxScreenLpi(double printerDpi) {
    return printerDpi / DotsPerLineFor256Shades;
}

double maxScreenLpcm(double printerDpi) {
    return maxScreenLpi(printerDpi) / LpiPerLpcm;
}

QString maxScreenFrequencyText(double printerDpi) {
    return maxScreenFrequencyText(printerDpi, kieliversiot::kSisTekstiEliTai());
}

QString maxScreenFrequencyText(double printerDpi, const QString &orWord) {
    // 600 dpi gives 37.57 lpi, written 38, and 15.03 lpcm, written 15: the lpcm comes from the
    // unrounded lpi, not from 38.
    return format(maxScreenLpi(printerDpi), u"#") + QStringLiteral(" lpi ") + orWord + u' ' +
           format(maxScreenLpcm(printerDpi), u"#") + QStringLiteral(" lpcm.");
}

double minPrinterDpi(double lpi) {
    return lpi * DotsPerLineFor256Shades;
}

QString minPrinterResolutionText(double lpi) {
    return minPrinterResolutionText(lpi, kieliversiot::kSisTekstiSavya());
}

QString minPrinterResolutionText(double lpi, const QString &shadesWord) {
    // 150 lpi gives 2395.4999999999995 in binary; format's 15-significant-digit step reads it as
    // 2395.5 and writes 2396.
    return format(minPrinterDpi(lpi), u"#") + QStringLiteral(" dpi (256 ") + shadesWord +
           QStringLiteral(").");
}

} // namespace calc
