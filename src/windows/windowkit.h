#pragma once
// Small pieces shared by the explanation and About windows: the designed content area, a canvas
// that shows a picture as its backdrop, the design fonts and the kept window positions.

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// A content area of a designed size, on which controls sit at absolute positions.
class DesignSurface : public QWidget {
    Q_OBJECT
public:
    DesignSurface(QSize designed, QWidget *parent = nullptr);
    QSize sizeHint() const override { return designed_; }

private:
    QSize designed_;
};

// A canvas that paints its backdrop picture and nothing else: at its top left corner, scaled down
// (keeping its proportions) only when it is larger than the canvas. It handles no mouse event, so
// presses on it reach the window beneath.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget *parent = nullptr);
    void setBackdrop(const QPixmap &picture);
    QPixmap backdrop() const { return backdrop_; }
    // Where the picture is painted, in the canvas's coordinates; empty without a picture.
    QRect backdropRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap backdrop_;
};

// The design fonts: "System" is 13 pixels, "SmallSystem" 11, both the platform's regular font
// family; bold and italic are always set explicitly.
inline constexpr int kSystemFontSize = 13;
inline constexpr int kSmallSystemFontSize = 11;
QFont designFont(int pixelSize, bool bold = false);

// The text of the File menu's Close item while a window of that title is active: "Close" (in
// the user's language), a blank and the title.
QString closeItemText(const QString &title);

// Kept window positions are the top left of the window's frame in screen coordinates (what the
// platform places when a window is moved), both when stored and when restored, so that a window
// reopened at its stored place lands exactly where the last one was and never creeps by the size
// of its frame.
QPoint keptPosition(const QWidget *window);
// Moves the window's frame to (left, top) in one step when top is above 0; otherwise leaves the
// window where the platform places it.
void restoreKeptPosition(QWidget *window, qint64 top, qint64 left);
