#pragma once
// A row of segments of which at most one is selected (a page selector). A segment chosen by the
// user is reported through Action; selecting a segment from code reports nothing. Once a segment
// is selected, exactly one stays selected.

#include <QVector>
#include <QWidget>

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    // Appends a segment of the given title and width; gives its index.
    int addSegment(const QString &title, int width);
    int segmentCount() const { return int(segments_.size()); }
    QString segmentTitle(int index) const;
    int segmentWidth(int index) const;
    // The control takes the size that its segments need.
    void sizeToFit();

    // The selected segment, -1 for none.
    int selectedSegment() const { return selected_; }
    // Selects a segment from code, silently; an index out of range changes nothing.
    void setSelectedSegment(int index);
    // The segment under a point of the control, -1 for none.
    int segmentAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user chose the segment (a click, or Left/Right/Space from the keyboard).
    void Action(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Segment {
        QString title;
        int width;
    };
    static int neededWidth(const Segment &segment, const QFontMetrics &metrics);
    QRect segmentRect(int index) const;
    void choose(int index);

    QVector<Segment> segments_;
    int selected_ = -1;
    int pressed_ = -1;
    int focused_ = 0;
};
