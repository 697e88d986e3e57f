#include "windows/windowkit.h"

#include "app/appstyle.h"
#include "texts/kieliversiot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <limits>

DesignSurface::DesignSurface(QSize designed, QWidget *parent) : QWidget(parent), designed_(designed) {}

BackdropCanvas::BackdropCanvas(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::setBackdrop(const QPixmap &picture) {
    backdrop_ = picture;
    update();
}

QRect BackdropCanvas::backdropRect() const {
    if (backdrop_.isNull())
        return {};
    const QSize natural = (QSizeF(backdrop_.size()) / backdrop_.devicePixelRatio()).toSize();
    QSize shown = natural;
    if (natural.width() > width() || natural.height() > height())
        shown = natural.scaled(size(), Qt::KeepAspectRatio);
    return QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignTop, shown, rect());
}

void BackdropCanvas::paintEvent(QPaintEvent *) {
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(backdropRect(), backdrop_);
}

QFont designFont(int pixelSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
#ifndef Q_OS_MACOS
    font.setFamilies(systemFontFamilies());
#endif
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

QStringList systemFontFamilies() {
    static const QStringList installed = installedFamilies(
        {QStringLiteral("Helvetica"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
         QStringLiteral("Nimbus Sans"), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    return installed;
}

QStringList installedFamilies(const QStringList &families) {
    const QStringList known = QFontDatabase::families();
    QStringList installed;
    for (const QString &family : families)
        if (known.contains(family, Qt::CaseInsensitive))
            installed << family;
    return installed.isEmpty() ? families : installed;
}

// ---------------------------------------------------------------------------------------------
// Captions kept whole

namespace {

// Captions are drawn no smaller than this; one that does not fit even so is elided.
constexpr int kSmallestCaptionPixels = 9;

// Whether the control's caption shows whole at the font.
bool captionFits(const QWidget *control, const QFont &font) {
    const QFontMetrics metrics(font);
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const QString text = label->text();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (text.isEmpty() || rich)
            return true;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool multiline = label->wordWrap() || text.contains(QLatin1Char('\n'));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
        return needed.width() <= room.width() && (!multiline || needed.height() <= room.height());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const QString text = button->text();
        if (text.isEmpty())
            return true;
        QStyleOptionButton option;
        option.initFrom(button);
        option.fontMetrics = metrics;
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        QRect room = button->style()->subElementRect(contents, &option, button);
        if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
            room.setWidth(room.width() - button->iconSize().width() - 4);
        return metrics.size(Qt::TextShowMnemonic, text).width() <= room.width();
    }
    if (auto *box = qobject_cast<const QGroupBox *>(control)) {
        const QString title = box->title();
        if (title.isEmpty())
            return true;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.fontMetrics = metrics;
        option.text = title;
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return metrics.size(Qt::TextShowMnemonic, title).width() <= label.width() &&
               box->rect().contains(label);
    }
    return true;
}

QString captionOf(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

// The text as it fits the room: unchanged where it does; otherwise a single line cut short with an
// ellipsis, or, for text of several lines (wrapped or not), as many lines as the room is high,
// each no wider than the room and the last one ending in an ellipsis when text follows it.
QString elidedToRoom(const QString &text, const QRect &room, int flags, const QFont &font,
                     QPaintDevice *device) {
    const QFontMetrics metrics(font, device);
    const int mnemonic = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic) ? Qt::TextShowMnemonic : 0;
    const bool wrap = flags & Qt::TextWordWrap;
    if (!wrap && !text.contains(QLatin1Char('\n')))
        return metrics.elidedText(text, Qt::ElideRight, room.width(), mnemonic);

    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (!wrap || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    // As many lines as the room is high, measured as they are drawn.
    qsizetype held = lines.size();
    const QRect tall(0, 0, room.width(), 1 << 20);
    while (held > 1 &&
           metrics.boundingRect(tall, 0, lines.mid(0, held).join(QLatin1Char('\n'))).height() > room.height())
        --held;
    bool whole = lines.size() <= held;
    for (const QString &line : std::as_const(lines))
        whole = whole && metrics.horizontalAdvance(line) <= room.width();
    if (whole)
        return text;
    if (lines.size() > held) {
        const QString rest = lines.mid(held - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, held - 1);
        lines << rest;
    }
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, room.width(), mnemonic);
    return lines.join(QLatin1Char('\n'));
}

// The application's look, with every caption text that does not fit the room the control gives
// it drawn elided (see elidedToRoom); the control's text stays whole. A group box's title gets
// no more than the box's width, less the title's inset on either side. Set on a control when its
// caption is first elided, over a new instance of the application's style.
class ElidingStyle : public QProxyStyle {
public:
    explicit ElidingStyle(QStyle *base) : QProxyStyle(base) {}

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override {
        const QString shown = elidedToRoom(text, rect, flags, painter->font(), painter->device());
        if (shown != text)
            flags &= ~Qt::TextWordWrap; // the lines are made already
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, role);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel) {
            const int inset = std::max(0, rect.left() - option->rect.left());
            rect = rect.intersected(option->rect.adjusted(inset, 0, -inset, 0));
        }
        return rect;
    }
};

// Keeps one control's caption whole. The control is given its designed font, or the largest
// smaller pixel size at which the caption fits, down to kSmallestCaptionPixels; a caption that
// does not fit even then is drawn at that size elided, with its whole text as the control's tool
// tip while it is elided; once the caption fits again, the control has its own tool tip back (the
// one it had, or the last one code gave it meanwhile). The keeper sets the control's font itself,
// and never while the control is being drawn:
// - when the control is shown, resized or restyled, or given a new designed font;
// - when its caption changes: a label or button tells of a new text only by asking to be drawn
//   again, so a drawing that finds a caption other than the one fitted asks for a fitting after it
//   (the control is drawn again if its font changes);
// - when any other font is set on it, which the keeper replaces with its own.
// A hidden control is fitted when it is shown: measuring loads the faces at every size tried, and a
// control that is never shown needs none of them.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QWidget *control)
        : QObject(control), control_(control), designed_(control->font()) {
        control->installEventFilter(this);
        fitIfShown();
    }

    QFont designed() const { return designed_; }

    // The designed font is the font the control has once given it (attributes the font leaves
    // unset come from the control's parent as usual).
    void setDesigned(const QFont &font) {
        apply(font);
        designed_ = control_->font();
        fitted_ = false;
        fitIfShown();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != control_ || busy_)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
            fitted_ = false;
            fitIfShown();
            break;
        case QEvent::Show:
        case QEvent::Resize:
            fitIfShown();
            break;
        case QEvent::ToolTipChange:
            // Code gave the control a tool tip of its own while its caption is elided: it is kept
            // for later, and the whole caption stays the tool tip.
            if (elided_) {
                ownTip_ = control_->toolTip();
                setToolTip(caption_);
            }
            break;
        case QEvent::Paint:
            if (stale() && !refitAsked_) {
                refitAsked_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        refitAsked_ = false;
                        fitIfShown();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool stale() const {
        return !fitted_ || captionOf(control_) != caption_ || control_->size() != size_ ||
               control_->font() != applied_;
    }

    void fitIfShown() {
        if (control_->isVisible() && stale())
            fit();
    }

    void fit() {
        fitted_ = true;
        caption_ = captionOf(control_);
        size_ = control_->size();

        QFont font = designed_;
        bool elided = false;
        if (!captionFits(control_, font)) {
            const int designedPixels =
                designed_.pixelSize() > 0 ? designed_.pixelSize() : QFontInfo(designed_).pixelSize();
            QFont smaller = designed_;
            elided = true;
            for (int pixels = designedPixels - 1; elided && pixels >= kSmallestCaptionPixels; --pixels) {
                smaller.setPixelSize(pixels);
                elided = !captionFits(control_, smaller);
            }
            if (designedPixels > kSmallestCaptionPixels)
                font = smaller;
        }
        apply(font);

        if (elided) {
            if (!dynamic_cast<ElidingStyle *>(control_->style())) {
                auto *style = new ElidingStyle(newApplicationStyle());
                style->setParent(control_);
                const QScopedValueRollback busy(busy_, true);
                control_->setStyle(style);
            }
            if (!elided_) {
                elided_ = true;
                ownTip_ = control_->toolTip();
            }
            setToolTip(caption_);
        } else if (elided_) {
            elided_ = false;
            setToolTip(ownTip_);
            ownTip_.clear();
        }
    }

    void setToolTip(const QString &tip) {
        if (control_->toolTip() != tip) {
            const QScopedValueRollback busy(busy_, true);
            control_->setToolTip(tip);
        }
    }

    void apply(const QFont &font) {
        if (control_->font() != font) {
            const QScopedValueRollback busy(busy_, true);
            control_->setFont(font);
        }
        applied_ = control_->font();
    }

    QWidget *const control_;
    QFont designed_;
    QFont applied_;
    QString caption_;
    QSize size_;
    QString ownTip_; // the control's own tool tip, while the whole caption stands in its place
    bool elided_ = false;
    bool fitted_ = false;
    bool busy_ = false;       // the keeper is changing the control itself
    bool refitAsked_ = false; // a fitting is on its way after a drawing
};

bool hasCaption(const QWidget *w) {
    if (qobject_cast<const QToolButton *>(w))
        return false; // laid out by its tool bar to fit its text
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

CaptionKeeper *keeperOf(const QWidget *control) {
    for (QObject *child : control->children())
        if (auto *keeper = dynamic_cast<CaptionKeeper *>(child))
            return keeper;
    return nullptr;
}

} // namespace

void keepCaptionWhole(QWidget *control) {
    if (control && hasCaption(control) && !keeperOf(control))
        new CaptionKeeper(control);
}

void setDesignedFont(QWidget *control, const QFont &font) {
    if (!control)
        return;
    if (CaptionKeeper *keeper = keeperOf(control))
        keeper->setDesigned(font);
    else
        control->setFont(font);
}

QFont designedCaptionFont(const QWidget *control) {
    if (const CaptionKeeper *keeper = keeperOf(control))
        return keeper->designed();
    return control->font();
}

void keepCaptionsWhole(QWidget *root) {
    if (!root)
        return;
    keepCaptionWhole(root);
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls)
        keepCaptionWhole(control);
}

// ---------------------------------------------------------------------------------------------
// Narrow pop-up lists

namespace {

// The application's look with a compact drop-down part: a 7-pixel arrow against the right edge
// and the text field from just inside the left edge up to the arrow.
class CompactDropDownStyle : public QProxyStyle {
public:
    explicit CompactDropDownStyle(QStyle *base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override {
        if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
            constexpr int frame = 1;
            constexpr int arrow = 7;
            const QRect r = option->rect;
            const QRect arrowRect(r.right() - frame - arrow + 1, r.top() + frame, arrow,
                                  r.height() - 2 * frame);
            // The label is drawn one pixel inside the text field on either side.
            const QRect field(r.left(), r.top() + frame, arrowRect.left() - r.left() + 1,
                              r.height() - 2 * frame);
            return visualRect(option->direction, r, part == SC_ComboBoxArrow ? arrowRect : field);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

// The width that the open list needs for its widest row: the row as its delegate draws it, the
// view's frame, and a scroll bar where the list scrolls (a list shown as a pop-up menu never does).
int widestRow(QComboBox *list) {
    QAbstractItemView *view = list->view();
    const int widest = view->sizeHintForColumn(0);
    if (widest < 0)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(list);
    const bool scrolls = list->count() > list->maxVisibleItems() &&
                         !list->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, list);
    const int scrollBar = scrolls ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) : 0;
    return widest + 2 * view->frameWidth() + scrollBar;
}

} // namespace

void useCompactDropDown(QComboBox *list) {
    if (!list || dynamic_cast<CompactDropDownStyle *>(list->style()))
        return;
    auto *style = new CompactDropDownStyle(newApplicationStyle());
    style->setParent(list);
    list->setStyle(style);
}

namespace {

// Keeps the open list of one pop-up list as wide as its widest row. The rows of a hidden list are
// measured when it is shown (its list can only be opened then), so that a list never shown loads
// no face for measuring.
class RowWidthKeeper : public QObject {
public:
    explicit RowWidthKeeper(QComboBox *list) : QObject(list), list_(list) {
        QAbstractItemModel *model = list->model();
        const auto changed = [this] { widenIfShown(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        list->installEventFilter(this);
        widenIfShown();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == list_ && event->type() == QEvent::Show && stale_)
            widen();
        return false;
    }

private:
    void widenIfShown() {
        stale_ = true;
        if (list_->isVisible())
            widen();
    }

    void widen() {
        stale_ = false;
        list_->view()->setMinimumWidth(widestRow(list_));
    }

    QComboBox *const list_;
    bool stale_ = true;
};

} // namespace

void keepOpenListRowsWhole(QComboBox *list) {
    if (list)
        new RowWidthKeeper(list);
}

QString closeItemText(const QString &title) {
    QString shown = title;
    shown.replace(QLatin1Char('&'), QLatin1String("&&")); // an ampersand in a title is no mnemonic
    return kieliversiot::kMenuClose() + QLatin1Char(' ') + shown;
}

QPoint keptPosition(const QWidget *window) {
    return window->frameGeometry().topLeft();
}

void restoreKeptPosition(QWidget *window, qint64 top, qint64 left) {
    if (top <= 0)
        return;
    constexpr qint64 lowest = std::numeric_limits<int>::min() / 2;
    constexpr qint64 highest = std::numeric_limits<int>::max() / 2;
    const QPoint place(int(std::clamp(left, lowest, highest)), int(std::clamp(top, lowest, highest)));
    window->move(place);
}
