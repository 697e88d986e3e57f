/*
 * Checks calc's number-text helpers: val reads a double from text, str writes a double, format
 * applies a '#' mask, and round and trunc round a double. Each *_data slot adds named rows that
 * QtTest passes one at a time to the matching slot. That slot fetches the columns and compares
 * results exactly, so each expected value fixes the helper's behaviour on an edge case.
 */
#include <QtTest>

#include "calc/numtext.h"

#include <limits>

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void str_data();
    void str();
    void mask_data();
    void mask();
    void rounding_data();
    void rounding();
};

void TestNumText::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // These rows expect val to read the longest leading decimal number after optional blanks and a
    // sign. It gives 0 when no number starts the text, for inf, nan and hex, and for a value too
    // large for a double such as 1e400.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("blanks around") << " 21 " << 21.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An exponent marker with no digits after it is dropped instead of spoiling the read, so both
    // 2e and 2e+ give 2.
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("exponent sign without digits") << "2e+" << 2.0;
    QTest::newRow("unit after number") << "12mm" << 12.0;
    // The comma ends the number, so 1,5 reads as 1. The same stop rule makes 1.2.3 read as 1.2.
    QTest::newRow("comma is no separator") << "1,5" << 1.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("hex") << "0x1A" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("negative") << "-2.25" << -2.25;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("overflow") << "1e400" << 0.0;
    QTest::newRow("second point") << "1.2.3" << 1.2;
}

void TestNumText::val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(calc::val(text), expected);
}

void TestNumText::str_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // The values are computed so they carry binary noise; for example, 29.7 * 1.41 is not exactly
    // 41.877. str must still print the short form, which these rows show as seven significant
    // digits with trailing zeros dropped.
    QTest::newRow("21") << 2100.0 / 100 << "21";
    QTest::newRow("29.7") << 2970.0 / 100 << "29.7";
    QTest::newRow("41.877") << 29.7 * 1.41 << "41.877";
    QTest::newRow("third") << 1.0 / 3 << "0.3333333";
    // Only the fraction is cut to seven digits. A longer whole part is kept in full and rounded to
    // units, so 123456789012.6 becomes 123456789013.
    QTest::newRow("seven digits") << 1234567.89 << "1234568";
    QTest::newRow("whole part kept") << 12345678.0 << "12345678";
    QTest::newRow("large whole part") << 123456789012.6 << "123456789013";
    // Negative zero is written without its sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    // The tiny value is expected in plain decimals, not with an exponent.
    QTest::newRow("tiny negative") << -1e-12 << "-0.000000000001";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("small") << 0.0123 << "0.0123";
    // Rounding 9999999.5 to seven digits carries into an eighth digit.
    QTest::newRow("carry") << 9999999.5 << "10000000";
    // Infinity and NaN both give an empty string.
    QTest::newRow("infinite is never written") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan is never written") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestNumText::str() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(calc::str(value), expected);
}

void TestNumText::mask_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    // The mask sets the most decimals kept. 24 / 25.4 is 0.94488..., which rounds to 0.945 at
    // three places. Trailing zeros and a bare point are dropped, so 1.000000008 gives 1 and 254
    // gives 254.
    QTest::newRow("0.94488") << 0.94488 << "#.###" << "0.945";
    QTest::newRow("24 mm in inch") << 24 / 25.4 << "#.###" << "0.945";
    QTest::newRow("nearly one") << 1.000000008 << "#.###" << "1";
    // The rounding rows below name this product as lying just under 2395.5, yet format is expected
    // to give 2396. 1.0005 going to 1.001 shows the same tolerance.
    QTest::newRow("half up") << 150 * 15.97 << "#" << "2396";
    QTest::newRow("7.51") << 7.51 << "#" << "8";
    QTest::newRow("half away from zero") << -2.5 << "#" << "-3";
    // A negative value that rounds to zero is written as 0, with no minus sign.
    QTest::newRow("negative to zero") << -0.0004 << "#.##" << "0";
    QTest::newRow("#.#") << 169.333 << "#.#" << "169.3";
    QTest::newRow("#.##") << 169.3333 << "#.##" << "169.33";
    QTest::newRow("#.####") << 6.666666 << "#.####" << "6.6667";
    QTest::newRow("trailing zeros") << 254.0 << "#.##" << "254";
    QTest::newRow("1.0005") << 1.0005 << "#.###" << "1.001";
    QTest::newRow("4800/15.97") << 4800 / 15.97 << "#" << "301";
    QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << "#" << "";
}

void TestNumText::mask() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(calc::format(value, mask), expected);
}

void TestNumText::rounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<double>("truncated");
    // round goes half away from zero, so -2.5 gives -3. trunc drops the fraction toward zero, so
    // -2.5 gives -2.
    QTest::newRow("half") << 2.5 << 3.0 << 2.0;
    QTest::newRow("negative half") << -2.5 << -3.0 << -2.0;
    QTest::newRow("below half") << 2480.31 << 2480.0 << 2480.0;
    // For the product just under 2395.5, round still gives 2396 while trunc gives 2395.
    QTest::newRow("noise under half") << 150 * 15.97 << 2396.0 << 2395.0;
}

void TestNumText::rounding() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QFETCH(double, truncated);
    QCOMPARE(calc::round(value), rounded);
    QCOMPARE(calc::trunc(value), truncated);
}

QTEST_GUILESS_MAIN(TestNumText)
#include "tst_calc_numtext.moc"
