#pragma once
// Pieces the program's windows share: a content area of a designed size, a canvas that shows a
// picture as its backdrop, the design fonts, captions kept whole in their designed boxes, narrow
// pop-up lists, the File menu's Close item text and the kept window positions.

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;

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

// The design fonts: "System" is 13 pixels, "SmallSystem" 11, in the platform's regular font
// family, or elsewhere than on macOS in the first installed face of systemFontFamilies(); bold and
// italic are always set explicitly.
inline constexpr int kSystemFontSize = 13;
inline constexpr int kSmallSystemFontSize = 11;
QFont designFont(int pixelSize, bool bold = false);
// The faces that stand for the system font where the platform's own is not Helvetica-like: the
// designed positions were made for Helvetica's metrics, so faces with those metrics come first,
// then the platform's regular family.
QStringList systemFontFamilies();
// Of the families, those installed, in their order (all of them when none is). A font asks for
// installed families only: the face chosen is the same, but every first use of a size or style
// would otherwise search the machine's faces for each missing family.
QStringList installedFamilies(const QStringList &families);

// Keeps the caption of every label, radio button, check box, push button and group box under
// root whole in its designed box: a caption that does not fit its box at the control's designed
// font (its width; for a word-wrapped or multi-line label also its height) is drawn at the
// largest smaller pixel size that fits, but not below 9 pixels; one that does not fit even at 9
// pixels is drawn elided, in the application's style, with its whole text as the control's tool
// tip while it is elided. Once the caption fits again, the control has its own tool tip back:
// the one it had, or the last one code gave it meanwhile. The control's text itself stays whole,
// and positions and sizes stay as designed. A control's designed font is the font it has when it
// is kept; change it with setDesignedFont (a font set on a kept control otherwise is replaced by
// the keeper's). A caption or size changed later is fitted again; a hidden control is fitted when
// it is shown.
void keepCaptionsWhole(QWidget *root);
// The same for one control; a control already kept is left as it is.
void keepCaptionWhole(QWidget *control);
// Gives the control a new designed font, fitted at once if the control is kept and shown; a
// control not kept simply gets the font. Code that changes one attribute of a kept control's font
// (italic, say) starts from designedCaptionFont, not from the fitted font().
void setDesignedFont(QWidget *control, const QFont &font);
// The designed font of a kept control, before any fitting (the control's font otherwise).
QFont designedCaptionFont(const QWidget *control);

// A narrow pop-up list: its closed form gets a compact drop-down part (a narrow arrow, little
// padding), so that the chosen row keeps as much room as the list's width allows.
void useCompactDropDown(QComboBox *list);
// The open list is at least as wide as its widest row, whatever rows it gets later.
void keepOpenListRowsWhole(QComboBox *list);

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
