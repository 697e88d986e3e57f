/*
 * Checks the paper and film size table reached through the tbl alias. Column 0 holds the name,
 * columns 1 to 8 hold width and height in mm, cm, inch and pt, and column 9 holds picas. Each size
 * cell is text in hundredths of its unit with no point, and size turns it into the number, so 2970
 * in cm gives 29.7. samples spot-checks cells, and everyRowIsConsistent rebuilds every unit column
 * from the millimetre cells with integer arithmetic. outOfRange and listItems cover bad indexes
 * and the tab-joined row list.
 */
#include <QtTest>

#include "calc/papertable.h"

namespace tbl = mittavertailutaulukko;

class TestPaperTable : public QObject {
    Q_OBJECT
private slots:
    void samples_data();
    void samples();
    void everyRowIsConsistent_data();
    void everyRowIsConsistent();
    void outOfRange();
    void listItems();
};

void TestPaperTable::samples_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    // The name list below fixes the rows: 0 to 10 are A0 to A10, 11 to 21 are B0 to B10, and 22
    // onward are films. A4's 210 mm is therefore stored as 21000.
    QTest::newRow("A4 mm width") << 4 << 1 << "21000" << 210.0;
    QTest::newRow("A4 mm height") << 4 << 2 << "29700" << 297.0;
    QTest::newRow("A4 cm width") << 4 << 3 << "2100" << 21.0;
    QTest::newRow("A4 cm height") << 4 << 4 << "2970" << 29.7;
    QTest::newRow("A4 inch width") << 4 << 5 << "827" << 8.27;
    QTest::newRow("A4 inch height") << 4 << 6 << "1169" << 11.69;
    QTest::newRow("A4 pt width") << 4 << 7 << "59500" << 595.0;
    QTest::newRow("A4 pt height") << 4 << 8 << "84200" << 842.0;
    QTest::newRow("B0 mm width") << 11 << 1 << "100000" << 1000.0;
    QTest::newRow("B0 mm height") << 11 << 2 << "141400" << 1414.0;
    QTest::newRow("35mm film cm width") << 22 << 3 << "240" << 2.4;
    QTest::newRow("35mm film cm height") << 22 << 4 << "360" << 3.6;
    QTest::newRow("A10 cm width") << 10 << 3 << "260" << 2.6;
    QTest::newRow("A10 cm height") << 10 << 4 << "370" << 3.7;
    QTest::newRow("A0 pt width") << 0 << 7 << "238400" << 2384.0;
    QTest::newRow("A0 pt height") << 0 << 8 << "337000" << 3370.0;
    QTest::newRow("35mm film pt width") << 22 << 7 << "6803" << 68.03;
    QTest::newRow("35mm film pt height") << 22 << 8 << "10205" << 102.05;
    QTest::newRow("4x5 film inch") << 26 << 6 << "500" << 5.0;
    QTest::newRow("8x10 film pt") << 28 << 8 << "72000" << 720.0;
    QTest::newRow("B10 mm height") << 21 << 2 << "4400" << 44.0;
}

void TestPaperTable::samples() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(double, size);
    QCOMPARE(tbl::cell(row, column), text);
    QCOMPARE(tbl::size(row, column), size);
}

void TestPaperTable::everyRowIsConsistent_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    const QStringList names{u"A0"_qs,  u"A1"_qs,  u"A2"_qs,  u"A3"_qs,  u"A4"_qs,  u"A5"_qs,
                            u"A6"_qs,  u"A7"_qs,  u"A8"_qs,  u"A9"_qs,  u"A10"_qs, u"B0"_qs,
                            u"B1"_qs,  u"B2"_qs,  u"B3"_qs,  u"B4"_qs,  u"B5"_qs,  u"B6"_qs,
                            u"B7"_qs,  u"B8"_qs,  u"B9"_qs,  u"B10"_qs, u"F35mm"_qs, u"F645"_qs,
                            u"F6\u00d76"_qs, u"F6\u00d77"_qs, u"F4\u00d75"_qs, u"F5\u00d77"_qs,
                            u"F8\u00d710"_qs};
    // Keeps the name list tied to the table, so a change to RowCount fails here until the names
    // follow.
    QCOMPARE(names.size(), tbl::RowCount);
    for (int r = 0; r < tbl::RowCount; ++r)
        QTest::addRow("%s", qPrintable(names.at(r))) << r << names.at(r);
}

namespace {

// Whole cells as integers; every size cell is an unsigned decimal without leading zeros.
long long cellNumber(int row, int column) {
    // The round trip through QString::number rejects signs, leading zeros, blanks and points, so
    // only plain positive integers pass. Any other cell gives -1, which the > 0 checks then catch.
    const QString text = tbl::cell(row, column);
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n <= 0 || QString::number(n) != text)
        return -1;
    return n;
}

// num / den rounded to the nearest whole number, halves up (all values are positive).
long long roundedQuotient(long long num, long long den) { return (2 * num + den) / (2 * den); }

} // namespace

void TestPaperTable::everyRowIsConsistent() {
    QFETCH(int, row);
    QFETCH(QString, name);
    // Rows from PaperRowCount on are films, whose point columns keep hundredths of a point; A and
    // B rows hold whole points times 100.
    const bool film = row >= tbl::PaperRowCount;
    QCOMPARE(tbl::cell(row, 0), name);
    for (int c = 1; c <= 8; ++c)
        QVERIFY2(cellNumber(row, c) > 0, qPrintable(QString::number(c)));
    for (int side = 0; side < 2; ++side) {
        // With millimetres in hundredths, inch hundredths are mm * 10 / 254 rounded. For A4,
        // 210000 / 254 is 826.77, which gives 827.
        const long long mm = cellNumber(row, 1 + side); // hundredths of a millimetre
        // Centimetres are the millimetres divided by 10.
        QCOMPARE(cellNumber(row, 3 + side) * 10, mm);
        // Inches: mm / 25.4, to the hundredth.
        QCOMPARE(cellNumber(row, 5 + side), roundedQuotient(mm * 10, 254));
        // Points: mm x 72 / 25.4, whole points in the A and B rows, hundredths in the film rows.
        const long long points =
            film ? roundedQuotient(mm * 7200, 2540) : roundedQuotient(mm * 72, 2540) * 100;
        // A4's width of 21000 gives 21000 * 72 / 2540 = 595.27, rounded to 595 and stored as
        // 59500. The 35 mm film's 2400 gives 2400 * 7200 / 2540 = 6803.15, which rounds to 6803.
        QCOMPARE(cellNumber(row, 7 + side), points);
    }
    // Upright in every unit.
    for (int c = 1; c <= 7; c += 2)
        QVERIFY(cellNumber(row, c) <= cellNumber(row, c + 1));
    // Picas: whole picas of 12 points, "p", the remaining points rounded.
    const long long hundredthsOfPoint = cellNumber(row, 7);
    // Picas come from the width's point cell. A4's 59500 is 49 picas (58800) with 700 left, and
    // 700 rounds to 7 points, giving 49p7.
    const long long picas = hundredthsOfPoint / 1200;
    const long long rest = roundedQuotient(hundredthsOfPoint - picas * 1200, 100);
    // A rest that rounded up to 12 would have to carry into the picas; this asserts that no row
    // reaches that case.
    QVERIFY(rest < 12);
    QCOMPARE(tbl::cell(row, 9), QStringLiteral("%1p%2").arg(picas).arg(rest));
}

void TestPaperTable::outOfRange() {
    QCOMPARE(tbl::cell(-1, 1), QString());
    QCOMPARE(tbl::cell(tbl::RowCount, 1), QString());
    QCOMPARE(tbl::cell(4, tbl::CellCount), QString());
    QCOMPARE(tbl::cell(4, -1), QString());
    // RowCount is 29, so row 29 is one past the end, and size gives 0.0 there just as cell gives
    // an empty string.
    QCOMPARE(tbl::size(29, 1), 0.0);
}

void TestPaperTable::listItems() {
    const QStringList rows = tbl::rows();
    QCOMPARE(rows.size(), tbl::RowCount);
    for (int r = 0; r < tbl::RowCount; ++r) {
        // Each list item holds the row's CellCount cells joined by tabs in column order.
        const QStringList cells = rows.at(r).split(u'\t');
        QCOMPARE(cells.size(), tbl::CellCount);
        for (int c = 0; c < tbl::CellCount; ++c)
            QCOMPARE(cells.at(c), tbl::cell(r, c));
    }
    // A0's width of 238400 is 198 picas (237600) with 800 left, which is 8 points.
    QCOMPARE(tbl::cell(0, 9), QStringLiteral("198p8"));
    QCOMPARE(tbl::cell(4, 9), QStringLiteral("49p7"));
    QCOMPARE(tbl::cell(22, 9), QStringLiteral("5p8"));
    QCOMPARE(tbl::cell(24, 9), QStringLiteral("13p3"));
    // Row 28's width is 57600 (8 inches), exactly 48 picas, so the rest is written as 0.
    QCOMPARE(tbl::cell(28, 9), QStringLiteral("48p0"));
    // The square film is square in every unit.
    for (int c = 1; c <= 7; c += 2)
        QCOMPARE(tbl::cell(24, c), tbl::cell(24, c + 1));
}

QTEST_GUILESS_MAIN(TestPaperTable)
#include "tst_calc_papertable.moc"
