#pragma once
// Screening: shades of grey, the print quality of a screen frequency, the scan resolution of the
// colour modes, and the advice texts for the printer resolution and the screen frequency.

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// Printer dots per screen line that give 256 shades of grey (15.97, not 16).
inline constexpr double DotsPerLineFor256Shades = 15.97;
// Lines per inch for each line per centimetre (2.5, not 2.54): the two screen lists pair at it.
inline constexpr double LpiPerLpcm = 2.5;
// The highest scan resolution the line-art mode takes from the printer resolution.
inline constexpr int LineArtMaxResolution = 1200;

// Shades of grey at a printer resolution (dpi) and a screen frequency (lpi):
// Round((dpi / lpi)^2). Nothing when that is not finite (no screen frequency).
std::optional<double> shadesOfGrey(double printerDpi, double lpi);
// The same as the field shows it: default number text, empty when there is no finite number.
QString shadesOfGreyText(double printerDpi, double lpi);

// The print-quality grades, from the best to the worst.
enum class QualityBand {
    BetterThanArtMagazine,
    ArtMagazine,
    BetweenMagazineAndArt,
    Magazine,
    BetweenNewspaperAndMagazine,
    Newspaper,
    WorseThanNewspaper,
};
struct PrintQuality {
    QualityBand band;
    bool italic;
    friend bool operator==(const PrintQuality &, const PrintQuality &) = default;
};
// The grade of a row of the lines-per-centimetre list (-1 for no row): it depends on the row
// number alone.
PrintQuality printQuality(int lpcmRow);
// The localised text of a grade.
QString qualityText(QualityBand band);

// Scan resolution in line art: the printer resolution cut to a whole number, at most 1200,
// as default number text ("" printer resolution gives "0").
QString lineArtScanResolutionText(double printerDpi);
// Scan resolution of a screened image: Round(lpi x quality factor) as default number text;
// nothing when that is not finite.
std::optional<QString> screenedScanResolutionText(double lpi, double qualityFactor);

// The default-screen advice for the printer resolution's list text ("300", "600", "1200", "2400",
// compared as text); empty for any other text and in line art.
QString defaultScreenAdvice(QStringView printerResolutionText, bool lineArt);

// Highest screen frequency for 256 shades: dpi / 15.97 lines per inch, and that / 2.5 per cm.
double maxScreenLpi(double printerDpi);
double maxScreenLpcm(double printerDpi);
// "<lpi> lpi <or> <lpcm> lpcm." with both numbers masked "#": at 1200 dpi "75 lpi or 30 lpcm.".
QString maxScreenFrequencyText(double printerDpi);
QString maxScreenFrequencyText(double printerDpi, const QString &orWord);

// Lowest printer resolution for 256 shades: lpi x 15.97 dots per inch.
double minPrinterDpi(double lpi);
// "<dpi> dpi (256 <shades>)." with the number masked "#": at 100 lpi "1597 dpi (256 shades).".
QString minPrinterResolutionText(double lpi);
QString minPrinterResolutionText(double lpi, const QString &shadesWord);

} // namespace calc
