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
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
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

// Watches one control: fits its caption whenever the caption, the font or the size may have
// changed. A label or button tells of a new text by nothing but asking to be drawn again, so the
// fitting also runs just before each drawing, where it costs a comparison when nothing changed.
// A hidden control is fitted when it is shown or drawn, not before: measuring loads the faces at
// every size tried, and a control that is never shown needs none of them.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QWidget *control)
        : QObject(control), control_(control), designed_(control->font()), applied_(designed_) {
        control->installEventFilter(this);
        fitIfShown();
    }

    QFont designed() const { return designed_; }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != control_)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
            if (!applying_)
                takeDesignedFont();
            break;
        case QEvent::StyleChange:
            fitted_ = false;
            fitIfShown();
            break;
        case QEvent::Resize:
            fitIfShown();
            break;
        case QEvent::Show:
        case QEvent::Paint:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A font set by the program is the new designed font. Code that changes one attribute of the
    // control's current font (italic, say) hands back the fitted size with it: the designed size
    // stays then.
    void takeDesignedFont() {
        const QFont current = control_->font();
        if (current == applied_)
            return;
        QFont designed = current;
        if (applied_.pixelSize() != designed_.pixelSize() && current.pixelSize() == applied_.pixelSize())
            designed.setPixelSize(designed_.pixelSize());
        designed_ = designed;
        fitted_ = false;
        fitIfShown();
    }

    void fitIfShown() {
        if (control_->isVisible())
            fit();
    }

    void fit() {
        const QString caption = captionOf(control_);
        if (fitted_ && caption == caption_ && control_->size() == size_)
            return;
        fitted_ = true;
        caption_ = caption;
        size_ = control_->size();

        QFont font = designed_;
        if (!captionFits(control_, font)) {
            const int designedPixels =
                designed_.pixelSize() > 0 ? designed_.pixelSize() : QFontInfo(designed_).pixelSize();
            constexpr int smallest = 4;
            for (int pixels = designedPixels - 1; pixels >= smallest; --pixels) {
                font.setPixelSize(pixels);
                if (pixels == smallest || captionFits(control_, font))
                    break;
            }
        }
        applied_ = font;
        if (control_->font() != font) {
            applying_ = true;
            control_->setFont(font);
            applying_ = false;
        }
    }

    QWidget *const control_;
    QFont designed_;
    QFont applied_;
    QString caption_;
    QSize size_;
    bool fitted_ = false;
    bool applying_ = false;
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

// The platform's look with a compact drop-down part: a 7-pixel arrow against the right edge and
// the text field from just inside the left edge up to the arrow.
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
    auto *style = new CompactDropDownStyle(newApplicationBaseStyle());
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
