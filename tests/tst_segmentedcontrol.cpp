// The page selector: segments, silent selection from code, the user's choice reported.

#include <QtTest>

#include "platform/SegmentedControl.h"

class TestSegmentedControl : public QObject {
    Q_OBJECT
private slots:
    void segmentsAndSize();
    void selectingFromCodeIsSilent();
    void clickReportsTheSegment();
    void dragToAnotherSegmentChoosesNothing();
    void keyboard();

private:
    // Gives every test the same two segments of 189 pixels each and sizes the control to them, so
    // the width is at least 2 × 189 = 378.
    static void fill(SegmentedControl &c) {
        c.addSegment(QStringLiteral("Scanned Originals"), 189);
        c.addSegment(QStringLiteral("Digital Originals"), 189);
        c.sizeToFit();
    }
    // Walks the middle row from left to right until the first pixel of `segment`, follows it to
    // its last pixel, and returns the midpoint of that run. If the segment is never hit, it
    // returns a null point, (0, 0).
    static QPoint centreOf(const SegmentedControl &c, int segment) {
        for (int x = 0; x < c.width(); ++x)
            if (c.segmentAt(QPoint(x, c.height() / 2)) == segment) {
                int right = x;
                while (right + 1 < c.width() && c.segmentAt(QPoint(right + 1, c.height() / 2)) == segment)
                    ++right;
                return {(x + right) / 2, c.height() / 2};
            }
        return {};
    }
};

void TestSegmentedControl::segmentsAndSize() {
    SegmentedControl c;
    QCOMPARE(c.segmentCount(), 0);
    QCOMPARE(c.selectedSegment(), -1);
    fill(c);
    QCOMPARE(c.segmentCount(), 2);
    QCOMPARE(c.segmentTitle(0), QStringLiteral("Scanned Originals"));
    QCOMPARE(c.segmentTitle(1), QStringLiteral("Digital Originals"));
    QCOMPARE(c.segmentWidth(1), 189);
    // An index past the end gives an empty title, and a negative one gives a width of 0, rather
    // than failing.
    QCOMPARE(c.segmentTitle(2), QString());
    QCOMPARE(c.segmentWidth(-1), 0);
    QCOMPARE(c.size(), c.sizeHint());
    QVERIFY(c.width() >= 378);
    QVERIFY(c.height() > c.fontMetrics().height());
    // Points two pixels in from either edge fall in the first and last segments. A point beyond
    // the width hits no segment, giving -1.
    QCOMPARE(c.segmentAt(QPoint(2, c.height() / 2)), 0);
    QCOMPARE(c.segmentAt(QPoint(c.width() - 2, c.height() / 2)), 1);
    QCOMPARE(c.segmentAt(QPoint(c.width() + 5, 1)), -1);
    // A title wider than its segment widens it.
    SegmentedControl wide;
    // Sixty 'W' characters cannot fit in 20 pixels, so `sizeToFit` must widen the control past the
    // width that was asked for.
    wide.addSegment(QString(60, QLatin1Char('W')), 20);
    wide.sizeToFit();
    QVERIFY(wide.width() > 20);
}

void TestSegmentedControl::selectingFromCodeIsSilent() {
    SegmentedControl c;
    fill(c);
    QSignalSpy action(&c, &SegmentedControl::Action);
    c.setSelectedSegment(1);
    QCOMPARE(c.selectedSegment(), 1);
    c.setSelectedSegment(0);
    QCOMPARE(c.selectedSegment(), 0);
    // Out of range changes nothing: once selected, one segment stays selected.
    c.setSelectedSegment(-1);
    c.setSelectedSegment(2);
    QCOMPARE(c.selectedSegment(), 0);
    QCOMPARE(action.size(), 0);
}

void TestSegmentedControl::clickReportsTheSegment() {
    SegmentedControl c;
    fill(c);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QSignalSpy action(&c, &SegmentedControl::Action);
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, centreOf(c, 1));
    QCOMPARE(action.size(), 1);
    QCOMPARE(action.at(0).at(0).toInt(), 1);
    QCOMPARE(c.selectedSegment(), 1);
    // A click on the selected segment is reported again.
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, centreOf(c, 1));
    QCOMPARE(action.size(), 2);
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, centreOf(c, 0));
    QCOMPARE(action.size(), 3);
    QCOMPARE(action.at(2).at(0).toInt(), 0);
    QCOMPARE(c.selectedSegment(), 0);
    // A right-button click is not reported, so the count stays at 3.
    QTest::mouseClick(&c, Qt::RightButton, Qt::NoModifier, centreOf(c, 1));
    QCOMPARE(action.size(), 3);
}

void TestSegmentedControl::dragToAnotherSegmentChoosesNothing() {
    SegmentedControl c;
    fill(c);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QSignalSpy action(&c, &SegmentedControl::Action);
    // Pressing on segment 0 and releasing on segment 1 is no click. Nothing is reported, and the
    // control, never selected, stays at -1.
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, centreOf(c, 0));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, centreOf(c, 1));
    QCOMPARE(action.size(), 0);
    QCOMPARE(c.selectedSegment(), -1);
}

void TestSegmentedControl::keyboard() {
    SegmentedControl c;
    fill(c);
    QSignalSpy action(&c, &SegmentedControl::Action);
    // From no selection, Right selects segment 1. The next Right has no segment to move to and
    // reports nothing. Left reports 0, and Space reports 0 again. That makes three reports, with
    // the second one, at index 1, being Left's 0.
    QTest::keyClick(&c, Qt::Key_Right);
    QCOMPARE(c.selectedSegment(), 1);
    QTest::keyClick(&c, Qt::Key_Right); // no third segment
    QTest::keyClick(&c, Qt::Key_Left);
    QCOMPARE(c.selectedSegment(), 0);
    QTest::keyClick(&c, Qt::Key_Space);
    QCOMPARE(action.size(), 3);
    QCOMPARE(action.at(1).at(0).toInt(), 0);
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestSegmentedControl)
#include "tst_segmentedcontrol.moc"
