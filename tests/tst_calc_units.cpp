// Units of length (codes, inches, the unit switch, the size heading) and paper-size recognition
// with the rows the paper-size lists select.

#include <QtTest>

#include "calc/numtext.h"
#include "calc/paperrecognition.h"
#include "calc/units.h"
#include "support/optionaltext.h"

#include <limits>

using calc::Unit;
// Registers Unit with Qt's meta-type system so it can be a QtTest data column.
Q_DECLARE_METATYPE(calc::Unit)

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void inches_data();
    void inches();
    void unitSwitch_data();
    void unitSwitch();
    void heading();
    void recognition_data();
    void recognition();
    void everyPaperRowIsRecognised();
    void filmRowsAreNeverRecognised();
    void listRows();
    void pickedPaper_data();
    void pickedPaper();
};

void TestUnits::codes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("back");
    // Codes are matched as exact strings. A caption such as mm, or the code in upper case, gives
    // None, and None maps back to an empty code.
    QTest::newRow("mm") << "bmm" << Unit::Mm << "bmm";
    QTest::newRow("cm") << "bcm" << Unit::Cm << "bcm";
    QTest::newRow("inch") << "binch" << Unit::Inch << "binch";
    QTest::newRow("pt") << "bpt" << Unit::Pt << "bpt";
    QTest::newRow("pica") << "bpi" << Unit::Pica << "bpi";
    QTest::newRow("empty") << "" << Unit::None << "";
    QTest::newRow("caption is no code") << "mm" << Unit::None << "";
    QTest::newRow("case matters") << "BMM" << Unit::None << "";
}

void TestUnits::codes() {
    QFETCH(QString, code);
    QFETCH(Unit, unit);
    QFETCH(QString, back);
    QCOMPARE(calc::unitFromCode(code), unit);
    QCOMPARE(calc::unitCode(unit), back);
}

void TestUnits::inches_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<double>("inches");
    // mm is divided by 25.4 and cm by 2.54, so 254 mm and 25.4 cm are both 10 inches.
    QTest::newRow("mm") << 254.0 << Unit::Mm << 10.0;
    QTest::newRow("cm") << 25.4 << Unit::Cm << 10.0;
    QTest::newRow("inch") << 10.0 << Unit::Inch << 10.0;
    // The point is 0.013888889 inch, not 1/72.
    QTest::newRow("pt") << 72.0 << Unit::Pt << 1.000000008;
    QTest::newRow("pica taken as inches") << 3.0 << Unit::Pica << 3.0;
    QTest::newRow("no unit taken as inches") << 3.0 << Unit::None << 3.0;
}

void TestUnits::inches() {
    QFETCH(double, size);
    QFETCH(Unit, unit);
    QFETCH(double, inches);
    // qFuzzyCompare compares relatively, so the expected inches must match to about twelve
    // significant digits, not bit for bit.
    QVERIFY(qFuzzyCompare(calc::toInches(size, unit), inches));
}

void TestUnits::unitSwitch_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<Unit>("from");
    QTest::addColumn<Unit>("to");
    QTest::addColumn<int>("paperRow");
    QTest::addColumn<QString>("newWidth");
    QTest::addColumn<QString>("newHeight");

    // An A or B row is read again from the table, as it holds it.
    QTest::newRow("A4 mm to cm") << 210.0 << 297.0 << Unit::Mm << Unit::Cm << 4 << "21" << "29.7";
    // Orientation follows the fields: with the larger value in width, the table's long side goes
    // to width.
    QTest::newRow("A4 landscape mm to inch")
        << 297.0 << 210.0 << Unit::Mm << Unit::Inch << 4 << "11.69" << "8.27";
    // Points come from the table's pt columns (595 x 842) instead of from converting 210 by 297
    // mm.
    QTest::newRow("A4 mm to pt, not converted")
        << 210.0 << 297.0 << Unit::Mm << Unit::Pt << 4 << "595" << "842";
    // The field values are not used for a table row, and equal fields give portrait.
    QTest::newRow("A4 square fields stay upright")
        << 5.0 << 5.0 << Unit::Mm << Unit::Cm << 4 << "21" << "29.7";
    QTest::newRow("same unit reads the table again")
        << 1.0 << 2.0 << Unit::Mm << Unit::Mm << 4 << "210" << "297";
    // Row 21 is B10. Its table sides replace 3.1 x 4.4, and whole values show without decimals.
    QTest::newRow("B10 cm to mm") << 3.1 << 4.4 << Unit::Cm << Unit::Mm << 21 << "31" << "44";
    // The table is used even when the recorded unit is None.
    QTest::newRow("table ignores the recorded unit")
        << 210.0 << 297.0 << Unit::None << Unit::Cm << 4 << "21" << "29.7";

    // Any other row converts from the recorded unit with "#.###".
    QTest::newRow("24x36 mm film row to inch")
        << 24.0 << 36.0 << Unit::Mm << Unit::Inch << 22 << "0.945" << "1.417";
    // Film rows, no row and row 29 all fall back to conversion. 24 mm is 0.94488 inches, masked to
    // 0.945.
    QTest::newRow("24x36 mm no row to inch")
        << 24.0 << 36.0 << Unit::Mm << Unit::Inch << -1 << "0.945" << "1.417";
    QTest::newRow("empty row 29") << 24.0 << 36.0 << Unit::Mm << Unit::Inch << 29 << "0.945" << "1.417";
    QTest::newRow("72 pt to inch") << 72.0 << 72.0 << Unit::Pt << Unit::Inch << -1 << "1" << "1";
    // mm to pt goes through inches and then divides by the point factor. 100 / 25.4 / 0.013888889
    // is 283.4645, masked to 283.465.
    QTest::newRow("100 mm to pt") << 100.0 << 100.0 << Unit::Mm << Unit::Pt << -1 << "283.465" << "283.465";
    // 0.12345 cm is 1.2345 mm, which the three-place mask shows as 1.235.
    QTest::newRow("cm to mm") << 2.5 << 0.12345 << Unit::Cm << Unit::Mm << -1 << "25" << "1.235";
    QTest::newRow("inch to mm") << 1.0 << 2.0 << Unit::Inch << Unit::Mm << -1 << "25.4" << "50.8";
    // 100 pt is 1.3888889 inches, or 35.2778 mm, shown as 35.278. 1 pt gives 0.353.
    QTest::newRow("pt to mm") << 100.0 << 1.0 << Unit::Pt << Unit::Mm << -1 << "35.278" << "0.353";
    QTest::newRow("mm to cm") << 25.0 << 297.0 << Unit::Mm << Unit::Cm << -1 << "2.5" << "29.7";
    QTest::newRow("inch to cm") << 1.0 << 10.0 << Unit::Inch << Unit::Cm << -1 << "2.54" << "25.4";
    QTest::newRow("pt to cm") << 100.0 << 1.0 << Unit::Pt << Unit::Cm << -1 << "3.528" << "0.035";
    QTest::newRow("cm to inch") << 2.54 << 21.0 << Unit::Cm << Unit::Inch << -1 << "1" << "8.268";
    QTest::newRow("cm to pt") << 1.0 << 21.0 << Unit::Cm << Unit::Pt << -1 << "28.346" << "595.276";
    // Divided by the point factor: 1000 / 0.013888889 is 71999.999424, not 72000.
    QTest::newRow("inch to pt divides")
        << 1000.0 << 1.0 << Unit::Inch << Unit::Pt << -1 << "71999.999" << "72";
    // Multiplied by the point factor: 72000000 x 0.013888889 is 1000000.008, not 1000000.
    QTest::newRow("pt to inch multiplies")
        << 72000000.0 << 0.0 << Unit::Pt << Unit::Inch << -1 << "1000000.008" << "0";
    // When no conversion applies (same unit, recorded None or Pica, or target Pica) the value is
    // kept and only masked to three places.
    QTest::newRow("same unit keeps, masked")
        << 12.3456 << 7.0 << Unit::Mm << Unit::Mm << -1 << "12.346" << "7";
    QTest::newRow("no recorded unit keeps")
        << 12.3456 << 7.0 << Unit::None << Unit::Cm << -1 << "12.346" << "7";
    QTest::newRow("recorded pica keeps") << 12.3456 << 7.0 << Unit::Pica << Unit::Cm << -1 << "12.346" << "7";
    QTest::newRow("empty fields") << 0.0 << 0.0 << Unit::Mm << Unit::Inch << -1 << "0" << "0";
    QTest::newRow("to pica keeps") << 12.3456 << 7.0 << Unit::Mm << Unit::Pica << 4 << "12.346" << "7";
    // Each side is handled on its own. The width overflows and gives no text, while the height of
    // 1 mm still converts to 2.835 pt.
    QTest::newRow("overflow leaves the field")
        << std::numeric_limits<double>::max() << 1.0 << Unit::Mm << Unit::Pt << -1 << "(none)" << "2.835";
}

void TestUnits::unitSwitch() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(Unit, from);
    QFETCH(Unit, to);
    QFETCH(int, paperRow);
    QFETCH(QString, newWidth);
    QFETCH(QString, newHeight);
    const calc::SizeTexts texts = calc::switchedOriginalSize(width, height, from, to, paperRow);
    QCOMPARE(orNone(texts.width), newWidth);
    QCOMPARE(orNone(texts.height), newHeight);
}

void TestUnits::heading() {
    // The given code is placed inside the heading text as it stands.
    QCOMPARE(calc::sizeHeading(u"bcm"), QStringLiteral("Size (bcm):"));
    QCOMPARE(calc::sizeHeading(u"binch"), QStringLiteral("Size (binch):"));
}

void TestUnits::recognition_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<int>("row");
    // A size is recognised only when it matches the table exactly in the given unit, in either
    // orientation. A4 in cm, mm, inch and pt all give row 4.
    QTest::newRow("A4 cm") << 21.0 << 29.7 << Unit::Cm << 4;
    QTest::newRow("A4 cm landscape") << 29.7 << 21.0 << Unit::Cm << 4;
    QTest::newRow("A4 mm") << 210.0 << 297.0 << Unit::Mm << 4;
    // Millimetre numbers read as cm match nothing, since no row is 210 cm wide.
    QTest::newRow("mm numbers in cm") << 210.0 << 297.0 << Unit::Cm << calc::NoPaper;
    QTest::newRow("A4 inch") << 8.27 << 11.69 << Unit::Inch << 4;
    // Inch sizes close to A4 are not matched, because the table's 8.27 x 11.69 has to be hit
    // exactly.
    QTest::newRow("no rounding to the table") << 8.3 << 11.7 << Unit::Inch << calc::NoPaper;
    QTest::newRow("A4 pt") << 595.0 << 842.0 << Unit::Pt << 4;
    QTest::newRow("B0 mm") << 1000.0 << 1414.0 << Unit::Mm << 11;
    QTest::newRow("B10 mm") << 31.0 << 44.0 << Unit::Mm << 21;
    QTest::newRow("empty") << 0.0 << 0.0 << Unit::Mm << calc::NoPaper;
    QTest::newRow("one side only") << 210.0 << 0.0 << Unit::Mm << calc::NoPaper;
    // Film sizes, squares, one-sided sizes and the pica or no-unit cases all give NoPaper.
    QTest::newRow("35mm film") << 24.0 << 36.0 << Unit::Mm << calc::NoPaper;
    QTest::newRow("square") << 56.0 << 56.0 << Unit::Mm << calc::NoPaper;
    QTest::newRow("pica") << 21.0 << 29.7 << Unit::Pica << calc::NoPaper;
    QTest::newRow("no unit") << 21.0 << 29.7 << Unit::None << calc::NoPaper;
    // 210 x 148 mm is recognised as row 5 given in landscape.
    QTest::newRow("mixed orientation rows") << 210.0 << 148.0 << Unit::Mm << 5;
}

void TestUnits::recognition() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Unit, unit);
    QFETCH(int, row);
    QCOMPARE(calc::recognisePaper(a, b, unit), row);
}

namespace {
// These are the four units the table has columns for; Pica and None are left out.
const Unit kUnits[] = {Unit::Mm, Unit::Cm, Unit::Inch, Unit::Pt};
}

void TestUnits::everyPaperRowIsRecognised() {
    for (const Unit unit : kUnits) {
        // tableCells must return a value for each of these units.
        const auto cells = calc::tableCells(unit);
        QVERIFY(cells);
        // NoPaper serves as the count of paper rows, which makes it the index of the first film
        // row.
        for (int row = 0; row < calc::NoPaper; ++row) {
            const auto texts = calc::paperSizeTexts(row, unit);
            QVERIFY(texts && texts->width && texts->height);
            // The sides as the fields hold them after a pick: the table's texts read back.
            const double w = calc::val(*texts->width);
            const double h = calc::val(*texts->height);
            // Both orders must give the same row, so recognition does not depend on orientation.
            QCOMPARE(calc::recognisePaper(w, h, unit), row);
            QCOMPARE(calc::recognisePaper(h, w, unit), row);
        }
    }
}

void TestUnits::filmRowsAreNeverRecognised() {
    for (const Unit unit : kUnits) {
        // Rows from NoPaper to 28 are films. Even their own table texts, read back, must not be
        // recognised.
        for (int row = calc::NoPaper; row < 29; ++row) {
            const auto texts = calc::paperSizeTexts(row, unit);
            QVERIFY(texts && texts->width && texts->height);
            QCOMPARE(calc::recognisePaper(calc::val(*texts->width), calc::val(*texts->height), unit),
                     calc::NoPaper);
        }
    }
}

void TestUnits::listRows() {
    // Paper rows keep their index in both lists. NoPaper becomes row 29 in the original list and
    // row 22 in the enlarged list.
    QCOMPARE(calc::originalListRow(4), 4);
    QCOMPARE(calc::originalListRow(21), 21);
    QCOMPARE(calc::originalListRow(calc::NoPaper), 29);
    QCOMPARE(calc::enlargedListRow(0), 0);
    QCOMPARE(calc::enlargedListRow(calc::NoPaper), 22);
}

void TestUnits::pickedPaper_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // Picking a row writes the table's texts for the unit, keeping any hundredths: the 35 mm film
    // in pt shows as 68.03 x 102.05.
    QTest::newRow("A4 cm") << 4 << Unit::Cm << "21" << "29.7";
    QTest::newRow("A3 cm") << 3 << Unit::Cm << "29.7" << "42";
    QTest::newRow("35mm film mm") << 22 << Unit::Mm << "24" << "36";
    QTest::newRow("35mm film pt") << 22 << Unit::Pt << "68.03" << "102.05";
    QTest::newRow("8x10 film inch") << 28 << Unit::Inch << "8" << "10";
    // Pica, no unit, the empty row 29 and row -1 give no texts.
    QTest::newRow("pica writes nothing") << 4 << Unit::Pica << "(none)" << "(none)";
    QTest::newRow("no unit writes nothing") << 4 << Unit::None << "(none)" << "(none)";
    QTest::newRow("empty list row") << 29 << Unit::Mm << "(none)" << "(none)";
    QTest::newRow("no row") << -1 << Unit::Mm << "(none)" << "(none)";
}

void TestUnits::pickedPaper() {
    QFETCH(int, row);
    QFETCH(Unit, unit);
    QFETCH(QString, width);
    QFETCH(QString, height);
    const auto texts = calc::paperSizeTexts(row, unit);
    // A missing result and a result with a missing side are both written as (none), so these rows
    // do not tell the two apart.
    QCOMPARE(texts ? orNone(texts->width) : QStringLiteral("(none)"), width);
    QCOMPARE(texts ? orNone(texts->height) : QStringLiteral("(none)"), height);
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_calc_units.moc"
