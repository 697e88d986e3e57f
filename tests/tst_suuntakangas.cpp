/*
 * Tests the direction arrow control: the code it reports from its two direction flags, how
 * toggling and drawing change those flags, and the pixels it draws. Most tests make a fresh
 * control, size it to 14 x 14, set the flags directly with setState, then draw it onto a white
 * image through draw and read pixels back with black and white. The last test draws through the
 * control's own Paint signal instead.
 */
#include <QtTest>

#include "app/SuuntaKangas.h"

#include <QImage>
#include <QPainter>

namespace {

// The four combinations of the two direction flags, passed through the data columns as ints.
enum State { Right, Down, Neither, Both };

// Writes both flags from a State, so Both sets both flags and Neither clears both.
void setState(SuuntaKangas &arrow, int state) {
    arrow.SuuntaOikealle = state == Right || state == Both;
    arrow.SuuntaAlas = state == Down || state == Both;
}

// Inverse of setState: the right flag is checked first, and the down flag then picks Both or
// Right, Down or Neither.
int stateOf(const SuuntaKangas &arrow) {
    if (arrow.SuuntaOikealle)
        return arrow.SuuntaAlas ? Both : Right;
    return arrow.SuuntaAlas ? Down : Neither;
}

// Draws the arrow for `suunta` on a white image of the control's size.
QImage draw(SuuntaKangas &arrow, int suunta) {
    // The image takes the control's size, so each test must resize the control first for its pixel
    // coordinates to hold.
    QImage image(arrow.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    arrow.Suuntaa(g, suunta);
    return image;
}

// Exact colour matches, so a blended edge pixel counts as neither black nor white.
bool black(const QImage &image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
bool white(const QImage &image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

} // namespace

class TestSuuntaKangas : public QObject {
    Q_OBJECT
private slots:
    void newArrowPointsRight();
    void states_data();
    void states();
    void rightArrow();
    void downArrow();
    void oddSizeIsNotRounded();
    void blackInDarkAppearance();
    void nothingDrawnForOtherCodes();
    void toggleDrawsNothing();
};

// A new control reports code 1, and each toggle alternates between 1 and 2.
void TestSuuntaKangas::newArrowPointsRight() {
    SuuntaKangas arrow;
    QCOMPARE(arrow.MikaSuunta(), 1);
    arrow.VaihdaSuuntaa();
    QCOMPARE(arrow.MikaSuunta(), 2);
    arrow.VaihdaSuuntaa();
    QCOMPARE(arrow.MikaSuunta(), 1);
}

// Each state: its direction code and the state after a toggle and after drawing 1, 2 or 0.
void TestSuuntaKangas::states_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("afterToggle");
    QTest::addColumn<int>("afterRight");
    QTest::addColumn<int>("afterDown");
    // For example, "both" reports 1 like "right", but a toggle leaves it Right, while "neither"
    // reports 0 and a toggle makes it Down.
    QTest::newRow("right") << int(Right) << 1 << int(Down) << int(Right) << int(Down);
    QTest::newRow("down") << int(Down) << 2 << int(Right) << int(Right) << int(Down);
    QTest::newRow("neither") << int(Neither) << 0 << int(Down) << int(Right) << int(Down);
    QTest::newRow("both") << int(Both) << 1 << int(Right) << int(Right) << int(Down);
}

void TestSuuntaKangas::states() {
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(int, afterToggle);
    QFETCH(int, afterRight);
    QFETCH(int, afterDown);
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    setState(arrow, state);
    QCOMPARE(arrow.MikaSuunta(), code);
    arrow.VaihdaSuuntaa();
    QCOMPARE(stateOf(arrow), afterToggle);

    setState(arrow, state);
    draw(arrow, 1);
    QCOMPARE(stateOf(arrow), afterRight);
    setState(arrow, state);
    draw(arrow, 2);
    QCOMPARE(stateOf(arrow), afterDown);
    // Codes other than 1 and 2 leave the flags as they were.
    for (int other : {0, 3, -1}) {
        setState(arrow, state);
        draw(arrow, other);
        QCOMPARE(stateOf(arrow), state);
    }

    // A repaint draws the current direction and re-asserts it.
    setState(arrow, state);
    // For Both, drawing code 1 clears the down flag, so the state left is Right.
    draw(arrow, arrow.MikaSuunta());
    QCOMPARE(stateOf(arrow), state == Both ? int(Right) : state);
}

// Corners (0,0), (0,14), (14,7) on the 14 x 14 control.
void TestSuuntaKangas::rightArrow() {
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    const QImage image = draw(arrow, 1);
    QVERIFY(black(image, 0, 7));
    QVERIFY(black(image, 1, 1));
    QVERIFY(black(image, 1, 12));
    QVERIFY(black(image, 12, 7));
    QVERIFY(white(image, 13, 0));
    QVERIFY(white(image, 13, 13));
    QVERIFY(white(image, 7, 1));
    QVERIFY(white(image, 7, 12));
    // Symmetric about the middle row, and no stroke widens it.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 14; ++x)
            QCOMPARE(black(image, x, y), black(image, x, 13 - y));
    int count = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            count += black(image, x, y);
    // The triangle covers half of the 196 pixels, about 98, and the range allows 8 either way for
    // edge pixels.
    QVERIFY2(count >= 90 && count <= 106, qPrintable(QString::number(count))); // half of 196
}

// Corners (0,0), (14,0), (7,14).
void TestSuuntaKangas::downArrow() {
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    const QImage image = draw(arrow, 2);
    QVERIFY(black(image, 7, 0));
    QVERIFY(black(image, 1, 1));
    QVERIFY(black(image, 12, 1));
    QVERIFY(black(image, 7, 12));
    QVERIFY(white(image, 0, 13));
    QVERIFY(white(image, 13, 13));
    QVERIFY(white(image, 1, 7));
    QVERIFY(white(image, 12, 7));
    // The down arrow is the right arrow mirrored about the diagonal.
    const QImage right = draw(arrow, 1);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            QCOMPARE(black(image, x, y), black(right, y, x));
}

// 13 x 13: the tip lies at (13, 6.5), so the rows above and below the middle row mirror each
// other and the middle row 6 reaches furthest.
void TestSuuntaKangas::oddSizeIsNotRounded() {
    SuuntaKangas arrow;
    arrow.resize(13, 13);
    const QImage image = draw(arrow, 1);
    // Counts the black pixels running from the left edge of row y, which is how far the arrow
    // reaches on that row.
    auto reach = [&](int y) {
        int x = 0;
        while (x < 13 && black(image, x, y))
            ++x;
        return x;
    };
    for (int y = 0; y < 6; ++y)
        QCOMPARE(reach(y), reach(12 - y));
    // The middle row must reach at least 12 of the 13 columns.
    QVERIFY(reach(6) >= 12);
    QVERIFY(reach(5) < reach(6));
}

void TestSuuntaKangas::blackInDarkAppearance() {
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    QPalette dark;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    arrow.setPalette(dark);
    // The painter starts with a white pen and brush on the dark window colour, so any black pixel
    // comes from the control's own colour.
    QImage image(arrow.size(), QImage::Format_ARGB32);
    image.fill(QColor(30, 30, 30));
    QPainter g(&image);
    g.setPen(Qt::white);
    g.setBrush(Qt::white);
    arrow.Suuntaa(g, 1);
    // (3, 7) lies inside the right arrow, so it is drawn black despite the white pen.
    QVERIFY(black(image, 3, 7));
    QCOMPARE(g.pen().color(), QColor(0, 0, 0)); // the drawing colour stays black
}

void TestSuuntaKangas::nothingDrawnForOtherCodes() {
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    for (int code : {0, 3}) {
        const QImage image = draw(arrow, code);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                QVERIFY(white(image, x, y));
    }
    // Neither reports code 0, so a repaint with the current direction draws nothing.
    setState(arrow, Neither); // a repaint of the neither state draws nothing
    const QImage image = draw(arrow, arrow.MikaSuunta());
    QVERIFY(white(image, 3, 7));
}

// The window paints the arrow: toggling alone changes no pixel until the next paint.
void TestSuuntaKangas::toggleDrawsNothing() {
    SuuntaKangas arrow;
    arrow.resize(14, 14);
    int paints = 0;
    // The lambda paints the current direction each time the control asks to be painted.
    connect(&arrow, &SuuntaKangas::Paint, &arrow, [&](QPainter &g) {
        ++paints;
        arrow.Suuntaa(g, arrow.MikaSuunta());
    });
    QImage before = arrow.grab().toImage();
    // The first grab paints once.
    QCOMPARE(paints, 1);
    arrow.VaihdaSuuntaa();
    // Toggling only changes the flags and does not paint.
    QCOMPARE(paints, 1);
    const QImage after = arrow.grab().toImage();
    QVERIFY(before != after);
    // The second grab shows the down arrow: its top middle is black, and the right arrow's lower
    // corner (1, 12) is not.
    QVERIFY(black(after, 7, 1) && !black(after, 1, 12));
}

QTEST_MAIN(TestSuuntaKangas)
#include "tst_suuntakangas.moc"
