/*
 * Tests working out sides from a megapixel count and a width:height ratio. megapixelSides gives
 * the sides as numbers and megapixelSideTexts gives them as whole-pixel texts; both must give
 * nothing for the same inputs. For 12 at 4:3: √(12e6 × 4/3) = 4000, and 12e6 / 4000 = 3000.
 */
#include <QtTest>

#include "calc/megapixels.h"
#include "support/optionaltext.h"

#include <cmath>
#include <limits>

class TestMegapixels : public QObject {
    Q_OBJECT
private slots:
    void sides_data();
    void sides();
    void sidesKeepTheCountAndRatio();
};

void TestMegapixels::sides_data() {
    QTest::addColumn<double>("megapixels");
    QTest::addColumn<double>("widthTerm");
    QTest::addColumn<double>("heightTerm");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("12 at 4:3") << 12.0 << 4.0 << 3.0 << "4000" << "3000";
    QTest::newRow("24 at 3:2") << 24.0 << 3.0 << 2.0 << "6000" << "4000";
    QTest::newRow("2.0736 at 16:9") << 2.0736 << 16.0 << 9.0 << "1920" << "1080";
    QTest::newRow("1 at 1:1") << 1.0 << 1.0 << 1.0 << "1000" << "1000";
    QTest::newRow("portrait 12 at 3:4") << 12.0 << 3.0 << 4.0 << "3000" << "4000";
    // √(12e6 × 16/9) = 4618.8, written as 4619; 12e6 / 4618.8 = 2598.08, written as 2598.
    QTest::newRow("12 at 16:9 rounded") << 12.0 << 16.0 << 9.0 << "4619" << "2598";
    QTest::newRow("no megapixels") << 0.0 << 4.0 << 3.0 << "0" << "0";
    // Only the ratio of the terms counts, not their signs.
    QTest::newRow("both terms negative, portrait") << 12.0 << -3.0 << -4.0 << "3000" << "4000";
    QTest::newRow("both terms negative, landscape") << 12.0 << -4.0 << -3.0 << "4000" << "3000";
    QTest::newRow("both terms negative, rounded") << 12.0 << -16.0 << -9.0 << "4619" << "2598";
    // 1e-300 / 1e-300 is exactly 1, so tiny terms still give a real ratio.
    QTest::newRow("tiny terms, a real ratio") << 1.0 << 1e-300 << 1e-300 << "1000" << "1000";
    // No real sides: nothing is written.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("width term 0") << 12.0 << 0.0 << 3.0 << "(none)" << "(none)";
    QTest::newRow("height term 0") << 12.0 << 4.0 << 0.0 << "(none)" << "(none)";
    QTest::newRow("both terms 0") << 12.0 << 0.0 << 0.0 << "(none)" << "(none)";
    QTest::newRow("negative width term") << 12.0 << -4.0 << 3.0 << "(none)" << "(none)";
    QTest::newRow("negative height term") << 12.0 << 4.0 << -3.0 << "(none)" << "(none)";
    QTest::newRow("negative term and 0") << 12.0 << -4.0 << 0.0 << "(none)" << "(none)";
    QTest::newRow("infinite term") << 12.0 << inf << 3.0 << "(none)" << "(none)";
    QTest::newRow("both terms infinite") << 12.0 << inf << inf << "(none)" << "(none)";
    QTest::newRow("term not a number") << 12.0 << 4.0 << nan << "(none)" << "(none)";
    // 1e300 / 1e-300 overflows to infinity, and −1e-300 / −1e300 underflows to 0; 1e-160 / 1e160
    // is a tiny non-zero ratio, but its inverse, 1e320, overflows.
    QTest::newRow("ratio overflows") << 12.0 << 1e300 << 1e-300 << "(none)" << "(none)";
    QTest::newRow("ratio underflows to 0") << 12.0 << -1e-300 << -1e300 << "(none)" << "(none)";
    QTest::newRow("inverse ratio overflows") << 12.0 << 1e-160 << 1e160 << "(none)" << "(none)";
    QTest::newRow("negative megapixels") << -12.0 << 4.0 << 3.0 << "(none)" << "(none)";
    QTest::newRow("negative megapixels, negative terms") << -12.0 << -4.0 << -3.0 << "(none)" << "(none)";
    QTest::newRow("megapixels not a number") << nan << 4.0 << 3.0 << "(none)" << "(none)";
    // DBL_MAX megapixels, scaled to pixels, is not finite.
    QTest::newRow("not finite") << std::numeric_limits<double>::max() << 4.0 << 3.0 << "(none)" << "(none)";
}

void TestMegapixels::sides() {
    QFETCH(double, megapixels);
    QFETCH(double, widthTerm);
    QFETCH(double, heightTerm);
    QFETCH(QString, width);
    QFETCH(QString, height);
    const auto texts = calc::megapixelSideTexts(megapixels, widthTerm, heightTerm);
    // No result at all counts as "(none)" for both fields.
    QCOMPARE(texts ? orNone(texts->width) : u"(none)"_qs, width);
    QCOMPARE(texts ? orNone(texts->height) : u"(none)"_qs, height);
    // The numeric and the text forms must agree on whether there is a result.
    QCOMPARE(calc::megapixelSides(megapixels, widthTerm, heightTerm).has_value(), texts.has_value());
}

void TestMegapixels::sidesKeepTheCountAndRatio() {
    const auto sides = calc::megapixelSides(12, 16, 9);
    QVERIFY(sides);
    // The unrounded sides keep the count to within 1e-3 pixel and the ratio to within 1e-12.
    QVERIFY(std::fabs(sides->width * sides->height - 12e6) < 1e-3);
    QVERIFY(std::fabs(sides->width / sides->height - 16.0 / 9.0) < 1e-12);
}

QTEST_GUILESS_MAIN(TestMegapixels)
#include "tst_calc_megapixels.moc"
