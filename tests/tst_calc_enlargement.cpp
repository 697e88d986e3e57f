/*
 * Tests the enlargement calculations: enlarged sides for a scale, a scale worked back from a
 * picked size, how that scale is shown in the scale list, and sides that keep the original's
 * aspect. A result that leaves a field as it is comes back empty and is compared through orNone as
 * "(none)". The scale-list tests start from 22 design rows, with row 15 ("100") selected. A change
 * is first worked out by scaleListChange and then applied by applyScaleListChange, the order
 * showScale follows.
 */
#include <QtTest>

#include "calc/numtext.h"
#include "calc/paperrecognition.h"
#include "calc/enlargement.h"
#include "support/optionaltext.h"

#include <cmath>
#include <limits>

using calc::SidePair;
// Lets SidePair be a column of the data tables.
Q_DECLARE_METATYPE(calc::SidePair)

namespace {

// Twenty-two rows, indices 0 to 21; index 15 is "100" and index 12 is "150".
const QStringList kDesignScales{u"900"_qs, u"800"_qs, u"700"_qs, u"600"_qs, u"568"_qs, u"500"_qs,
                                u"400"_qs, u"300"_qs, u"284"_qs, u"250"_qs, u"200"_qs, u"175"_qs,
                                u"150"_qs, u"141"_qs, u"125"_qs, u"100"_qs, u"75"_qs,  u"71"_qs,
                                u"50"_qs,  u"35"_qs,  u"25"_qs,  u"18"_qs};

calc::ScaleList designList() { return {kDesignScales, 15}; }

// Shows a scale worked back from the widths in the list, as the scale list does after a pick.
void showScale(calc::ScaleList &list, double percent) {
    // The change is worked out from the current rows and then applied to the same list.
    calc::applyScaleListChange(list, calc::scaleListChange(list.rows, percent));
}

} // namespace

class TestEnlargement : public QObject {
    Q_OBJECT
private slots:
    void enlargedSize_data();
    void enlargedSize();
    void workedBackScale_data();
    void workedBackScale();
    void scaleRowsFollowOneAnother();
    void scaleListChange_data();
    void scaleListChange();
    void a4ToA3();
    void aspect_data();
    void aspect();
};

void TestEnlargement::enlargedSize_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("newWidth");
    QTest::addColumn<QString>("newHeight");
    // Each side is multiplied by the scale divided by 100: 21 × 1.41 = 29.61 and 29.7 × 1.41 =
    // 41.877.
    QTest::newRow("100") << 21.0 << 29.7 << "100" << "21" << "29.7";
    QTest::newRow("50") << 21.0 << 29.7 << "50" << "10.5" << "14.85";
    QTest::newRow("200") << 21.0 << 29.7 << "200" << "42" << "59.4";
    QTest::newRow("141") << 21.0 << 29.7 << "141" << "29.61" << "41.877";
    QTest::newRow("no scale selected") << 21.0 << 29.7 << "" << "0" << "0";
    QTest::newRow("empty original") << 0.0 << 0.0 << "100" << "0" << "0";
    // A scale not among the design rows works the same way.
    QTest::newRow("own scale row") << 10.0 << 20.0 << "143" << "14.3" << "28.6";
    QTest::newRow("overflow leaves the field")
        << std::numeric_limits<double>::max() << 1.0 << "900" << "(none)" << "9";
}

void TestEnlargement::enlargedSize() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, scale);
    QFETCH(QString, newWidth);
    QFETCH(QString, newHeight);
    const calc::SizeTexts texts = calc::enlargedSize(width, height, scale);
    QCOMPARE(orNone(texts.width), newWidth);
    QCOMPARE(orNone(texts.height), newHeight);
}

// The percent is the enlarged side over the original, times 100, rounded: 29.7 / 21 = 1.4143 gives
// 141, 30 / 21 = 1.4286 gives 143, and the landscape case 21 / 29.7 = 0.7071 gives 71.
void TestEnlargement::workedBackScale_data() {
    QTest::addColumn<double>("origW");
    QTest::addColumn<double>("origH");
    QTest::addColumn<double>("enlW");
    QTest::addColumn<double>("enlH");
    QTest::addColumn<SidePair>("pair");
    QTest::addColumn<double>("percent"); // NaN: nothing changes
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("141.43 rounds to 141") << 21.0 << 29.7 << 29.7 << 42.0 << SidePair::Widths << 141.0;
    QTest::newRow("142.86 rounds to 143") << 21.0 << 29.7 << 30.0 << 42.0 << SidePair::Widths << 143.0;
    QTest::newRow("150") << 21.0 << 29.7 << 31.5 << 42.0 << SidePair::Widths << 150.0;
    QTest::newRow("137") << 21.0 << 29.7 << 28.77 << 42.0 << SidePair::Widths << 137.0;
    QTest::newRow("landscape original, A4 picked")
        << 29.7 << 21.0 << 21.0 << 29.7 << SidePair::Widths << 71.0;
    QTest::newRow("heights only") << 21.0 << 29.7 << 42.0 << 29.7 << SidePair::Heights << 100.0;
    // A zero or negative enlarged side gives no scale, even a height when only widths are
    // compared.
    QTest::newRow("enlarged width 0") << 21.0 << 29.7 << 0.0 << 42.0 << SidePair::Widths << none;
    QTest::newRow("enlarged height 0") << 21.0 << 29.7 << 42.0 << 0.0 << SidePair::Widths << none;
    QTest::newRow("enlarged height 0, heights") << 21.0 << 29.7 << 42.0 << 0.0 << SidePair::Heights << none;
    QTest::newRow("negative enlarged side") << 21.0 << 29.7 << -42.0 << 42.0 << SidePair::Widths << none;
    // An original side of 0 would give no finite scale: the list stays as it is.
    QTest::newRow("original width 0") << 0.0 << 29.7 << 42.0 << 42.0 << SidePair::Widths << none;
    QTest::newRow("original height 0") << 21.0 << 0.0 << 42.0 << 42.0 << SidePair::Heights << none;
    // A value outside the enum gives no scale.
    QTest::newRow("unknown pair") << 21.0 << 29.7 << 42.0 << 42.0 << static_cast<SidePair>(3) << none;
}

void TestEnlargement::workedBackScale() {
    QFETCH(double, origW);
    QFETCH(double, origH);
    QFETCH(double, enlW);
    QFETCH(double, enlH);
    QFETCH(SidePair, pair);
    QFETCH(double, percent);
    const auto result = calc::workedBackScale(origW, origH, enlW, enlH, pair);
    if (std::isnan(percent)) {
        QVERIFY(!result);
    } else {
        QVERIFY(result);
        QCOMPARE(*result, percent);
    }
}

void TestEnlargement::scaleRowsFollowOneAnother() {
    calc::ScaleList list = designList();

    // A new scale adds an empty separator at 22 and the scale at 23; the list then has 24 rows.
    showScale(list, 143); // new: a separator and the scale
    QCOMPARE(list.rows.size(), 24);
    QCOMPARE(list.rows.at(22), QString());
    QCOMPARE(list.rows.at(23), u"143"_qs);
    QCOMPARE(list.selected, 23);

    // 150 is design row 12: it is selected, and the own row at 23 stays in the list.
    showScale(list, 150); // a design row: selected, the own row stays
    QCOMPARE(list.rows.size(), 24);
    QCOMPARE(list.rows.at(23), u"143"_qs);
    QCOMPARE(list.selected, 12);

    // A later new scale replaces the own row; no second separator is added.
    showScale(list, 137); // a second new one takes the own row's place
    QCOMPARE(list.rows.size(), 24);
    QCOMPARE(list.rows.at(22), QString());
    QCOMPARE(list.rows.at(23), u"137"_qs);
    QCOMPARE(list.selected, 23);

    // The design rows never change.
    QCOMPARE(list.rows.mid(0, 22), kDesignScales);
}

// Valid lists have 22, 23 or 24 rows; a list of 10 or 25 rows gets select −1 and no change. A
// design scale selects its index (900 at 0, 18 at 21); anything else becomes the own row at 23.
void TestEnlargement::scaleListChange_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("removeOwnRow");
    QTest::addColumn<bool>("appendSeparator");
    QTest::addColumn<QString>("appendRow");
    QTest::addColumn<int>("select");
    const QStringList withSeparator = kDesignScales + QStringList{QString()};
    const QStringList withOwnRow = withSeparator + QStringList{u"143"_qs};
    QTest::newRow("design row") << kDesignScales << 100.0 << false << false << "(none)" << 15;
    QTest::newRow("first row") << kDesignScales << 900.0 << false << false << "(none)" << 0;
    QTest::newRow("last design row") << kDesignScales << 18.0 << false << false << "(none)" << 21;
    QTest::newRow("new scale") << kDesignScales << 143.0 << false << true << "143" << 23;
    QTest::newRow("separator but no own row") << withSeparator << 143.0 << false << false << "143" << 23;
    QTest::newRow("replaces the own row") << withOwnRow << 137.0 << true << false << "137" << 23;
    // Only the design rows are searched: the own row's scale is put there again.
    QTest::newRow("own row not searched") << withOwnRow << 143.0 << true << false << "143" << 23;
    QTest::newRow("design row with own row") << withOwnRow << 71.0 << false << false << "(none)" << 17;
    QTest::newRow("unexpected row count")
        << kDesignScales.mid(0, 10) << 143.0 << false << false << "(none)" << -1;
    QTest::newRow("too many rows")
        << withOwnRow + QStringList{u"1"_qs} << 143.0 << false << false << "(none)" << -1;
    QTest::newRow("not finite")
        << kDesignScales << std::numeric_limits<double>::infinity() << false << false << "(none)" << -1;
    QTest::newRow("not a number")
        << kDesignScales << std::numeric_limits<double>::quiet_NaN() << false << false << "(none)" << -1;
    // 0 is not a design scale, so it becomes an own row like any other finite value.
    QTest::newRow("zero") << kDesignScales << 0.0 << false << true << "0" << 23;
}

void TestEnlargement::scaleListChange() {
    QFETCH(QStringList, rows);
    QFETCH(double, percent);
    QFETCH(bool, removeOwnRow);
    QFETCH(bool, appendSeparator);
    QFETCH(QString, appendRow);
    QFETCH(int, select);
    const calc::ScaleListChange change = calc::scaleListChange(rows, percent);
    QCOMPARE(change.removeOwnRow, removeOwnRow);
    QCOMPARE(change.appendSeparator, appendSeparator);
    QCOMPARE(orNone(change.appendRow), appendRow);
    QCOMPARE(change.select, select);
}

void TestEnlargement::a4ToA3() {
    // Centimetres, A4 as the original, A3 picked as the enlarged size: the scale shows "141".
    const auto a4 = calc::paperSizeTexts(4, calc::Unit::Cm);
    const auto a3 = calc::paperSizeTexts(3, calc::Unit::Cm);
    QVERIFY(a4 && a3);
    // The texts are parsed back with val: A3 width 29.7 over A4 width 21 is 141.4%, rounded to
    // 141.
    const auto percent =
        calc::workedBackScale(calc::val(*a4->width), calc::val(*a4->height), calc::val(*a3->width),
                              calc::val(*a3->height), SidePair::Widths);
    QVERIFY(percent);
    calc::ScaleList list = designList();
    showScale(list, *percent);
    QCOMPARE(list.rows.at(list.selected), u"141"_qs);
    // 141 is a design row, so no separator or own row is added.
    QCOMPARE(list.rows.size(), 22);
}

void TestEnlargement::aspect_data() {
    QTest::addColumn<double>("origW");
    QTest::addColumn<double>("origH");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("heightFromWidth");
    QTest::addColumn<QString>("widthFromHeight");
    // Height from width is typed × origH / origW: 30 × 10 / 20 = 15. Width from height is typed ×
    // origW / origH: 30 × 20 / 10 = 60.
    QTest::newRow("20x10") << 20.0 << 10.0 << 30.0 << "15" << "60";
    QTest::newRow("20x10 back") << 20.0 << 10.0 << 15.0 << "7.5" << "30";
    // 42 × 21 / 29.7 = 29.696969…, written as 29.69697.
    QTest::newRow("A4 cm") << 21.0 << 29.7 << 42.0 << "59.4" << "29.69697";
    QTest::newRow("typed 0") << 21.0 << 29.7 << 0.0 << "0" << "0";
    // No original height: no finite factor, the other field stays as it is.
    QTest::newRow("original height 0") << 21.0 << 0.0 << 42.0 << "(none)" << "(none)";
    QTest::newRow("original empty") << 0.0 << 0.0 << 42.0 << "(none)" << "(none)";
    // No original width: the factor is 0; a height from it is not finite.
    QTest::newRow("original width 0") << 0.0 << 29.7 << 42.0 << "(none)" << "0";
}

void TestEnlargement::aspect() {
    QFETCH(double, origW);
    QFETCH(double, origH);
    QFETCH(double, typed);
    QFETCH(QString, heightFromWidth);
    QFETCH(QString, widthFromHeight);
    QCOMPARE(orNone(calc::proportionalHeight(typed, origW, origH)), heightFromWidth);
    QCOMPARE(orNone(calc::proportionalWidth(typed, origW, origH)), widthFromHeight);
    const auto factor = calc::aspectFactor(origW, origH);
    // A factor exists exactly when the original height is not 0, and it equals width over height.
    QCOMPARE(factor.has_value(), origH != 0.0);
    if (factor)
        QCOMPARE(*factor, origW / origH);
}

QTEST_GUILESS_MAIN(TestEnlargement)
#include "tst_calc_enlargement.moc"
