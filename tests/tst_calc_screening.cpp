/*
 * Checks the halftone screening helpers: grey shades from printer dpi and screen lpi, a quality
 * band and italic flag for each row of a screen-frequency list, and scan resolutions for line art
 * and screened images. It also checks the advice sentences built from those numbers. Each *_data
 * slot lists named rows that QtTest passes through the matching slot, which compares the text
 * form, and for shades also whether the optional number exists. The sentence helpers take an
 * optional word that replaces part of the wording. maxScreenFrequency and minPrinterResolution
 * check this by making the same substitution in the expected text.
 */
#include <QtTest>

#include "calc/screening.h"
#include "support/optionaltext.h"

using calc::QualityBand;
Q_DECLARE_METATYPE(calc::QualityBand)

class TestScreening : public QObject {
    Q_OBJECT
private slots:
    void shades_data();
    void shades();
    void quality_data();
    void quality();
    void qualityTexts();
    void lineArtResolution_data();
    void lineArtResolution();
    void screenedResolution_data();
    void screenedResolution();
    void defaultAdvice_data();
    void defaultAdvice();
    void maxScreenFrequency_data();
    void maxScreenFrequency();
    void minPrinterResolution_data();
    void minPrinterResolution();
};

void TestScreening::shades_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("lpi");
    QTest::addColumn<QString>("shades");
    // Shades are (dpi / lpi)² rounded. 1200 / 150 is 8, giving 64. 600 / 85 is 7.06, whose square
    // of 49.83 gives 50.
    QTest::newRow("1200 at 150") << 1200.0 << 150.0 << "64";
    QTest::newRow("2400 at 150") << 2400.0 << 150.0 << "256";
    QTest::newRow("300 at 60") << 300.0 << 60.0 << "25";
    QTest::newRow("600 at 85 (49.83)") << 600.0 << 85.0 << "50";
    QTest::newRow("1200 at 125 (92.16)") << 1200.0 << 125.0 << "92";
    QTest::newRow("1200 at 85 (199.3)") << 1200.0 << 85.0 << "199";
    // Zero dpi gives 0 shades, but zero lpi divides by zero. That leaves no finite value, so the
    // optional is empty and the text is empty; the second compare in shades ties the two together.
    QTest::newRow("no printer resolution") << 0.0 << 150.0 << "0";
    // No screen frequency: no finite count, the field is empty.
    QTest::newRow("no screen frequency") << 1200.0 << 0.0 << "";
    QTest::newRow("neither") << 0.0 << 0.0 << "";
}

void TestScreening::shades() {
    QFETCH(double, dpi);
    QFETCH(double, lpi);
    QFETCH(QString, shades);
    QCOMPARE(calc::shadesOfGreyText(dpi, lpi), shades);
    QCOMPARE(calc::shadesOfGrey(dpi, lpi).has_value(), !shades.isEmpty());
}

void TestScreening::quality_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QualityBand>("band");
    QTest::addColumn<bool>("italic");
    // List rows map to bands. Rows 0 to 3 are better than an art magazine, rows 4, 5 and 6 each
    // have a band of their own, rows 7 to 12 lie between newspaper and magazine, row 13 is
    // newspaper and row 14 onward is worse.
    const QualityBand bands[] = {
        QualityBand::BetterThanArtMagazine,       // 0 (100 lpcm / 250 lpi)
        QualityBand::BetterThanArtMagazine,       // 1
        QualityBand::BetterThanArtMagazine,       // 2
        QualityBand::BetterThanArtMagazine,       // 3
        QualityBand::ArtMagazine,                 // 4 (80 / 200)
        QualityBand::BetweenMagazineAndArt,       // 5 (74 / 185)
        QualityBand::Magazine,                    // 6 (70 / 175)
        QualityBand::BetweenNewspaperAndMagazine, // 7 (64 / 160)
        QualityBand::BetweenNewspaperAndMagazine, // 8 (60 / 150)
        QualityBand::BetweenNewspaperAndMagazine, // 9
        QualityBand::BetweenNewspaperAndMagazine, // 10
        QualityBand::BetweenNewspaperAndMagazine, // 11
        QualityBand::BetweenNewspaperAndMagazine, // 12
        QualityBand::Newspaper,                   // 13 (40 / 100)
        QualityBand::WorseThanNewspaper,          // 14
        QualityBand::WorseThanNewspaper,          // 15
    };
    // Only rows 7 to 9 and 14 to 15 are italic.
    const bool italics[] = {false, false, false, false, false, false, false, true,
                            true,  true,  false, false, false, false, true,  true};
    // Row -1, with no list row chosen, gives the top band and is not italic.
    QTest::newRow("no row") << -1 << QualityBand::BetterThanArtMagazine << false;
    // Rows 16 to 23 go past the 16-entry arrays and must come out as worse than a newspaper and
    // not italic.
    for (int row = 0; row < 24; ++row) {
        const QualityBand band = row < 16 ? bands[row] : QualityBand::WorseThanNewspaper;
        const bool italic = row < 16 ? italics[row] : false;
        QTest::addRow("row %d", row) << row << band << italic;
    }
}

void TestScreening::quality() {
    QFETCH(int, row);
    QFETCH(QualityBand, band);
    QFETCH(bool, italic);
    const calc::PrintQuality q = calc::printQuality(row);
    QCOMPARE(q.band, band);
    QCOMPARE(q.italic, italic);
}

void TestScreening::qualityTexts() {
    // Each band has its own English text. Row -1 shares the top band's text, and row 16 shares the
    // lowest band's text.
    QCOMPARE(calc::qualityText(calc::printQuality(-1).band), u"Better than an art magazine"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(4).band), u"Art magazine"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(5).band),
             u"Better than a magazine but worse than an art magazine"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(6).band), u"Magazine"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(8).band),
             u"Better than a newspaper but worse than a magazine"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(13).band), u"Newspaper"_qs);
    QCOMPARE(calc::qualityText(calc::printQuality(16).band), u"Worse than a newspaper"_qs);
}

void TestScreening::lineArtResolution_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("resolution");
    // The line-art scan resolution is the printer dpi capped at 1200.
    QTest::newRow("4800") << 4800.0 << "1200";
    QTest::newRow("2400") << 2400.0 << "1200";
    QTest::newRow("1200") << 1200.0 << "1200";
    QTest::newRow("800") << 800.0 << "800";
    QTest::newRow("600") << 600.0 << "600";
    // A fraction of a dpi is dropped, so 599.9 gives 599.
    QTest::newRow("cut, not rounded") << 599.9 << "599";
    QTest::newRow("no printer resolution") << 0.0 << "0";
}

void TestScreening::lineArtResolution() {
    QFETCH(double, dpi);
    QFETCH(QString, resolution);
    QCOMPARE(calc::lineArtScanResolutionText(dpi), resolution);
}

void TestScreening::screenedResolution_data() {
    QTest::addColumn<double>("lpi");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("resolution");
    // The screened scan resolution is lpi times the quality factor, rounded half up, so 65 x 1.5 =
    // 97.5 gives 98. A zero factor gives 0.
    QTest::newRow("150 x 2") << 150.0 << 2.0 << "300";
    QTest::newRow("150 x 1.5") << 150.0 << 1.5 << "225";
    QTest::newRow("100 x 1.2") << 100.0 << 1.2 << "120";
    QTest::newRow("85 x 2") << 85.0 << 2.0 << "170";
    QTest::newRow("65 x 1.5 rounds") << 65.0 << 1.5 << "98";
    QTest::newRow("no factor") << 150.0 << 0.0 << "0";
}

void TestScreening::screenedResolution() {
    QFETCH(double, lpi);
    QFETCH(double, factor);
    QFETCH(QString, resolution);
    QCOMPARE(orNone(calc::screenedScanResolutionText(lpi, factor)), resolution);
}

void TestScreening::defaultAdvice_data() {
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<bool>("lineArt");
    QTest::addColumn<QString>("advice");
    // Advice exists only for the printer resolutions written exactly as 300, 600, 1200 or 2400,
    // and each of these has its own default lpi. The ppi is twice the lpi, and the shade count
    // follows the shades rule: 600 at 85 gives 50.
    QTest::newRow("300")
        << "300" << false
        << "The default screen frequency is 60 lpi and the suitable resolution for the image is "
           "120 ppi (25 shades).";
    QTest::newRow("600")
        << "600" << false
        << "The default screen frequency is 85 lpi and the suitable resolution for the image is "
           "170 ppi (50 shades).";
    QTest::newRow("1200")
        << "1200" << false
        << "The default screen frequency is 125 lpi and the suitable resolution for the image is "
           "250 ppi (92 shades).";
    QTest::newRow("2400")
        << "2400" << false
        << "The default screen frequency is 150 lpi and the suitable resolution for the image is "
           "300 ppi (256 shades).";
    QTest::newRow("4800") << "4800" << false << "";
    QTest::newRow("1600") << "1600" << false << "";
    QTest::newRow("800") << "800" << false << "";
    QTest::newRow("no row") << "" << false << "";
    // The dpi is matched as text, so 1200.0 gets no advice. A line-art image gets none either,
    // even at a listed resolution.
    QTest::newRow("compared as text") << "1200.0" << false << "";
    QTest::newRow("line art") << "1200" << true << "";
    QTest::newRow("line art 300") << "300" << true << "";
}

void TestScreening::defaultAdvice() {
    QFETCH(QString, dpi);
    QFETCH(bool, lineArt);
    QFETCH(QString, advice);
    QCOMPARE(calc::defaultScreenAdvice(dpi, lineArt), advice);
}

void TestScreening::maxScreenFrequency_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("text");
    // These rows agree with lpi = dpi / 15.97 and lpcm = lpi / 2.5, each rounded. 1200 gives 75.14
    // and 30.06, which show as 75 and 30.
    QTest::newRow("1200: 75.14 and 30.06") << 1200.0 << "75 lpi or 30 lpcm.";
    QTest::newRow("2400: 150.28 and 60.11") << 2400.0 << "150 lpi or 60 lpcm.";
    // With 16 dots per line 4800 dpi would give 300.
    QTest::newRow("4800: 300.56 and 120.23") << 4800.0 << "301 lpi or 120 lpcm.";
    // 300 / 15.97 is 18.79 and 18.79 / 2.5 is 7.51, which round to 19 and 8.
    QTest::newRow("300: 18.79 and 7.51") << 300.0 << "19 lpi or 8 lpcm.";
    QTest::newRow("no row") << 0.0 << "0 lpi or 0 lpcm.";
}

void TestScreening::maxScreenFrequency() {
    QFETCH(double, dpi);
    QFETCH(QString, text);
    QCOMPARE(calc::maxScreenFrequencyText(dpi), text);
    // The optional second argument replaces the joining word between the two figures.
    QCOMPARE(calc::maxScreenFrequencyText(dpi, u"eli"_qs), QString(text).replace(u" or "_qs, u" eli "_qs));
}

void TestScreening::minPrinterResolution_data() {
    QTest::addColumn<double>("lpi");
    QTest::addColumn<QString>("text");
    // The dpi agrees with lpi x 15.97 rounded half up. 100 gives 1597, and 150 gives 2395.5,
    // rounded to 2396. The shade count in the sentence stays 256.
    QTest::newRow("100") << 100.0 << "1597 dpi (256 shades).";
    QTest::newRow("60: 958.2") << 60.0 << "958 dpi (256 shades).";
    QTest::newRow("150: 2395.5 rounds up") << 150.0 << "2396 dpi (256 shades).";
    QTest::newRow("250: 3992.5 rounds up") << 250.0 << "3993 dpi (256 shades).";
    QTest::newRow("no row") << 0.0 << "0 dpi (256 shades).";
}

void TestScreening::minPrinterResolution() {
    QFETCH(double, lpi);
    QFETCH(QString, text);
    QCOMPARE(calc::minPrinterResolutionText(lpi), text);
    // The optional word replaces the word after the count, and the sentence is otherwise
    // unchanged.
    QCOMPARE(calc::minPrinterResolutionText(lpi, u"harmaas\u00e4vy\u00e4"_qs),
             QString(text).replace(u"shades"_qs, u"harmaas\u00e4vy\u00e4"_qs));
}

QTEST_GUILESS_MAIN(TestScreening)
#include "tst_calc_screening.moc"
