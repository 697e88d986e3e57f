// Pixels and print sizes through a resolution, and the document size in megabytes of either page.

#include <QtTest>

#include "calc/documentsize.h"
#include "calc/pixels.h"
#include "support/optionaltext.h"

#include <limits>

using calc::ColourMode;
using calc::Unit;
// Registers the enums with Qt's meta-type system so QTest::addColumn and QFETCH can carry them in
// data rows.
Q_DECLARE_METATYPE(calc::Unit)
Q_DECLARE_METATYPE(calc::ColourMode)

class TestPixels : public QObject {
    Q_OBJECT
private slots:
    void pixelsFromSize_data();
    void pixelsFromSize();
    void printSize_data();
    void printSize();
    void colourCodes();
    void scannedDocument_data();
    void scannedDocument();
    void digitalDocument_data();
    void digitalDocument();
};

void TestPixels::pixelsFromSize_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<QString>("pixels");
    // A size goes to inches and is multiplied by the resolution, then rounded to whole pixels. 210
    // mm is 8.2677 inches, and times 300 that is 2480.31, giving 2480. 297 mm gives 3507.87, which
    // rounds to 3508.
    QTest::newRow("210 mm at 300 (2480.31)") << 210.0 << Unit::Mm << 300.0 << "2480";
    QTest::newRow("297 mm at 300 (3507.87)") << 297.0 << Unit::Mm << 300.0 << "3508";
    QTest::newRow("21 cm") << 21.0 << Unit::Cm << 300.0 << "2480";
    QTest::newRow("25.4 cm typed print width") << 25.4 << Unit::Cm << 300.0 << "3000";
    QTest::newRow("10 inch") << 10.0 << Unit::Inch << 300.0 << "3000";
    // The point is converted with the factor the units tests use, so 720 pt comes to 3000.000024
    // before rounding hides the excess.
    QTest::newRow("720 pt (3000.000024)") << 720.0 << Unit::Pt << 300.0 << "3000";
    // Pica and no unit are both taken as inches, so 10 gives 3000 pixels.
    QTest::newRow("pica as inches") << 10.0 << Unit::Pica << 300.0 << "3000";
    QTest::newRow("no unit as inches") << 10.0 << Unit::None << 300.0 << "3000";
    QTest::newRow("no resolution") << 210.0 << Unit::Mm << 0.0 << "0";
    QTest::newRow("no size") << 0.0 << Unit::Mm << 300.0 << "0";
    // A negative size is not rejected; it simply gives negative pixels.
    QTest::newRow("negative size") << -10.0 << Unit::Inch << 300.0 << "-3000";
    // A product too large to hold gives no text at all, written (none) in these rows, rather than
    // an empty string.
    QTest::newRow("overflow leaves the field")
        << std::numeric_limits<double>::max() << Unit::Inch << 300.0 << "(none)";
}

void TestPixels::pixelsFromSize() {
    QFETCH(double, size);
    QFETCH(Unit, unit);
    QFETCH(double, resolution);
    QFETCH(QString, pixels);
    // Rows expect (none) where the result holds no text and an empty string where the field is to
    // be emptied, so the two outcomes stay distinct.
    QCOMPARE(orNone(calc::pixelsFromSizeText(size, unit, resolution)), pixels);
}

void TestPixels::printSize_data() {
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("text");
    // The print size is pixels / resolution in inches, converted to the unit. So 3000 pixels at
    // 300 gives 10 inches, 25.4 cm and 254 mm.
    QTest::newRow("3000 px cm") << 3000.0 << 300.0 << Unit::Cm << "25.4";
    QTest::newRow("3000 px mm") << 3000.0 << 300.0 << Unit::Mm << "254";
    // 2000 / 300 inches is 169.333 mm, and the millimetre mask keeps two decimals, giving 169.33.
    QTest::newRow("2000 px mm") << 2000.0 << 300.0 << Unit::Mm << "169.33";
    QTest::newRow("3000 px inch") << 3000.0 << 300.0 << Unit::Inch << "10";
    QTest::newRow("3000 px pt (719.99999424)") << 3000.0 << 300.0 << Unit::Pt << "720";
    // Each unit has its own mask. cm keeps three decimals (8.467), inch keeps four (3.3333) and pt
    // keeps one, so 1001 pixels come to 240.24 pt and show as 240.2.
    QTest::newRow("cm mask") << 1000.0 << 300.0 << Unit::Cm << "8.467";
    QTest::newRow("inch mask") << 1000.0 << 300.0 << Unit::Inch << "3.3333";
    QTest::newRow("pt mask") << 1000.0 << 300.0 << Unit::Pt << "240";
    QTest::newRow("pt mask tenths") << 1001.0 << 300.0 << Unit::Pt << "240.2";
    QTest::newRow("no pixels") << 0.0 << 300.0 << Unit::Mm << "0";
    // A resolution not above 0 empties the field, whatever the unit.
    QTest::newRow("no resolution") << 3000.0 << 0.0 << Unit::Mm << "";
    QTest::newRow("negative resolution") << 3000.0 << -300.0 << Unit::Cm << "";
    QTest::newRow("no resolution, pica") << 3000.0 << 0.0 << Unit::Pica << "";
    // Picas and no unit leave the field as it is.
    QTest::newRow("pica") << 3000.0 << 300.0 << Unit::Pica << "(none)";
    QTest::newRow("no unit") << 3000.0 << 300.0 << Unit::None << "(none)";
    // A huge pixel count over a tiny resolution overflows, and no text is produced.
    QTest::newRow("overflow leaves the field")
        << std::numeric_limits<double>::max() << 0.001 << Unit::Mm << "(none)";
}

void TestPixels::printSize() {
    QFETCH(double, pixels);
    QFETCH(double, resolution);
    QFETCH(Unit, unit);
    QFETCH(QString, text);
    QCOMPARE(orNone(calc::printSizeText(pixels, resolution, unit)), text);
}

void TestPixels::colourCodes() {
    // Every mode's code must map back to the same mode. An empty code or an unrelated one such as
    // the unit code bmm gives None.
    const ColourMode modes[] = {ColourMode::LineArt, ColourMode::Grey, ColourMode::Rgb, ColourMode::Cmyk};
    for (const ColourMode mode : modes)
        QCOMPARE(calc::colourModeFromCode(calc::colourModeCode(mode)), mode);
    QCOMPARE(calc::colourModeCode(ColourMode::Grey), u"bharmaa"_qs);
    QCOMPARE(calc::colourModeFromCode(u""), ColourMode::None);
    QCOMPARE(calc::colourModeFromCode(u"bmm"), ColourMode::None);
}

void TestPixels::scannedDocument_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<ColourMode>("mode");
    QTest::addColumn<QString>("megabytes");
    // For the same A4 at 300 ppi the results scale with the mode: grey is 8.5, line art about an
    // eighth (1.06), RGB about three times (25.49) and CMYK four times (33.99).
    QTest::newRow("A4 cm line art") << 21.0 << 29.7 << Unit::Cm << 300.0 << ColourMode::LineArt << "1.06";
    QTest::newRow("A4 cm grey") << 21.0 << 29.7 << Unit::Cm << 300.0 << ColourMode::Grey << "8.5";
    QTest::newRow("A4 cm RGB") << 21.0 << 29.7 << Unit::Cm << 300.0 << ColourMode::Rgb << "25.49";
    QTest::newRow("A4 cm CMYK") << 21.0 << 29.7 << Unit::Cm << 300.0 << ColourMode::Cmyk << "33.99";
    // The same A4 given in mm or inches gives the same grey size. The pt row is slightly smaller
    // at 8.49 because 595 x 842 pt is a little under 21 x 29.7 cm.
    QTest::newRow("A4 mm grey") << 210.0 << 297.0 << Unit::Mm << 300.0 << ColourMode::Grey << "8.5";
    QTest::newRow("A4 inch grey") << 8.27 << 11.69 << Unit::Inch << 300.0 << ColourMode::Grey << "8.5";
    QTest::newRow("A4 pt grey") << 595.0 << 842.0 << Unit::Pt << 300.0 << ColourMode::Grey << "8.49";
    // 72 ppi gives 803 whole pixels per square centimetre, not 803.52 (7.85).
    QTest::newRow("pixels per cm2 cut first")
        << 100.0 << 100.0 << Unit::Cm << 72.0 << ColourMode::Grey << "7.84";
    QTest::newRow("no resolution") << 21.0 << 29.7 << Unit::Cm << 0.0 << ColourMode::Grey << "0";
    // No unit, pica, zero resolution or no colour mode each give the number 0, which is written as
    // 0, not as an empty field.
    QTest::newRow("no unit") << 21.0 << 29.7 << Unit::None << 300.0 << ColourMode::Grey << "0";
    QTest::newRow("pica") << 21.0 << 29.7 << Unit::Pica << 300.0 << ColourMode::Grey << "0";
    QTest::newRow("no colour mode") << 21.0 << 29.7 << Unit::Cm << 300.0 << ColourMode::None << "0";
    // A resolution of 1e300 makes the size overflow, and the formatted text is then absent.
    QTest::newRow("huge resolution leaves the field")
        << 21.0 << 29.7 << Unit::Cm << 1e300 << ColourMode::Grey << "(none)";
}

void TestPixels::scannedDocument() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(Unit, unit);
    QFETCH(double, resolution);
    QFETCH(ColourMode, mode);
    QFETCH(QString, megabytes);
    const double mb = calc::scannedDocumentMegabytes(width, height, unit, resolution, mode);
    // The megabyte figure is computed first and formatted separately, so overflow shows up in the
    // formatted text, not as an exception.
    QCOMPARE(orNone(calc::documentSizeText(mb)), megabytes);
}

void TestPixels::digitalDocument_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<ColourMode>("mode");
    QTest::addColumn<QString>("megabytes");
    // Digital documents start from pixel dimensions, so no unit or resolution is involved. An
    // empty side or no colour mode gives 0.
    QTest::newRow("line art") << 3000.0 << 2000.0 << ColourMode::LineArt << "0.72";
    QTest::newRow("grey") << 3000.0 << 2000.0 << ColourMode::Grey << "5.7";
    QTest::newRow("RGB") << 3000.0 << 2000.0 << ColourMode::Rgb << "17.16";
    QTest::newRow("CMYK") << 3000.0 << 2000.0 << ColourMode::Cmyk << "22.92";
    QTest::newRow("one side empty") << 3000.0 << 0.0 << ColourMode::Rgb << "0";
    QTest::newRow("no colour mode") << 3000.0 << 2000.0 << ColourMode::None << "0";
}

void TestPixels::digitalDocument() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(ColourMode, mode);
    QFETCH(QString, megabytes);
    QCOMPARE(orNone(calc::documentSizeText(calc::digitalDocumentMegabytes(width, height, mode))), megabytes);
}

QTEST_GUILESS_MAIN(TestPixels)
#include "tst_calc_pixels.moc"
