// Every caption shows whole, whatever faces the machine has: the main window in its states, the
// narrow lists closed and open, and the ratio, halftone-dot and About windows. Run without an
// argument the test sees DejaVu Sans alone (Debian's default face, wider than the Helvetica the
// form was drawn for); run with "installed" it sees the machine's own faces.

#include <QtTest>

#include "app/App.h"
#include "app/SuuntaKangas.h"
#include "app/appstyle.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/SegmentedControl.h"
#include "support/windowseams.h"
#include "windows/Ohjelmasta.h"
#include "windows/Rasteriikkuna.h"
#include "windows/ResWindow.h"
#include "windows/openwindows.h"
#include "windows/windowkit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QToolButton>

#include <typeinfo>

namespace {

bool installedFaces = false;

// A fontconfig set-up that knows the DejaVu folder alone; set before the application starts.
bool useDejaVuOnly(const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>\n"
                              "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                              "  <reset-dirs/>\n"
                              "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                              "  <cachedir>%1</cachedir>\n"
                              "</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    return true;
}

QString describe(const QWidget *w, const QString &text, int needed, int room) {
    return QStringLiteral("%1 \"%2\" needs %3 in %4 at %5 px")
        .arg(w->objectName(), text)
        .arg(needed)
        .arg(room)
        .arg(w->font().pixelSize());
}

// The room the style gives a button's text.
QRect buttonTextRoom(const QAbstractButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

// The room a closed list gives its row: the text field, less the pixel the label keeps on
// either side of it.
int listTextRoom(const QComboBox *list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.currentText = list->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return field.width() - 2;
}

// What does not show whole of one control's caption, or an empty text.
QString clipped(const QWidget *w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect room = label->contentsRect();
        const bool multiline = label->wordWrap() || label->text().contains(QLatin1Char('\n'));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
        if (needed.width() > room.width())
            return describe(w, label->text(), needed.width(), room.width());
        if (multiline && needed.height() > room.height())
            return describe(w, label->text(), needed.height(), room.height()) + QStringLiteral(" (height)");
        return {};
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const int needed = metrics.horizontalAdvance(button->text());
        const int room = buttonTextRoom(button).width();
        return needed > room ? describe(w, button->text(), needed, room) : QString();
    }
    if (auto *box = qobject_cast<const QGroupBox *>(w)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int needed = metrics.horizontalAdvance(box->title());
        if (needed > label.width() || !box->rect().contains(label))
            return describe(w, box->title(), label.left() + needed, box->width());
        return {};
    }
    if (auto *list = qobject_cast<const QComboBox *>(w)) {
        const int needed = metrics.horizontalAdvance(list->currentText());
        const int room = listTextRoom(list);
        return needed > room ? describe(w, list->currentText(), needed, room) : QString();
    }
    if (auto *segments = qobject_cast<const SegmentedControl *>(w)) {
        for (int i = 0; i < segments->segmentCount(); ++i) {
            const int needed = metrics.horizontalAdvance(segments->segmentTitle(i));
            if (needed > segments->segmentWidth(i))
                return describe(w, segments->segmentTitle(i), needed, segments->segmentWidth(i));
        }
    }
    return {};
}

// Draws the window as a person sees it, then lists every visible caption that is cut.
QStringList clippedCaptions(QWidget *window) {
    window->grab();
    QCoreApplication::processEvents(); // the fittings a drawing found due
    QStringList found;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || qobject_cast<const QToolButton *>(w))
            continue;
        const QString what = clipped(w);
        if (!what.isEmpty())
            found << what;
    }
    return found;
}

// The captions drawn below the size they were given, for the log.
QStringList fittedCaptions(QWidget *window) {
    QStringList fitted;
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->font().pixelSize() < designedCaptionFont(w).pixelSize())
            fitted << QStringLiteral("%1 %2->%3")
                          .arg(w->objectName())
                          .arg(designedCaptionFont(w).pixelSize())
                          .arg(w->font().pixelSize());
    return fitted;
}

// A width for a box that holds the given share of the text's width at the font: the text has to
// be drawn smaller to fit it, but not much smaller.
int widthFor(const QString &text, const QFont &font, double share) {
    return int(QFontMetrics(font).horizontalAdvance(text) * share);
}

QString captionText(const QWidget *w) {
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return {};
}

void setCaptionText(QWidget *w, const QString &text) {
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        box->setTitle(text);
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void facesInUse();
    void mainWindow_data();
    void mainWindow();
    void adviceTexts();
    void narrowListsShowTheirRows();
    void openListsShowEveryRow();
    void smallWindows();
    void laterTextsAndFonts();
    void fontInPoints();
    void designedSizeEqualToFitted();
    void noFontChangeWhileDrawing();
    void elidedBelowSmallest_data();
    void elidedBelowSmallest();

private:
    void clickArrow();

    MainWindowSeams seams;
    ZuzivuvWin *win = nullptr;
};

void TestCaptions::initTestCase() {
    QVERIFY(seams.install());
    installApplicationStyle(); // as the program does when it starts
    qInfo("faces: %s", installedFaces ? "the machine's own" : "DejaVu only");
}

void TestCaptions::init() {
    seams.reset();
    App::instance()->isoIkkunaKoko = false;
    win = ZuzivuvWin::instance();
    QVERIFY(win);
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

void TestCaptions::cleanup() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != win)
            w->close();
    delete win;
    win = nullptr;
    settle();
}

void TestCaptions::clickArrow() {
    SuuntaKangas *arrow = win->Canvas1();
    const QPoint at = arrow->mapTo(win, arrow->rect().center());
    QTest::mouseClick(win->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// The set-up the test meant is the one in use, and the captions known to be too wide for DejaVu
// Sans are drawn smaller there, at their designed sizes with a Helvetica-metric face.
void TestCaptions::facesInUse() {
    win->MenuSisaltoMenuNaytaHarmaaSavyt()->trigger();
    QVERIFY(win->oletus()->isVisible());
    win->grab();
    const QString family = QFontInfo(win->StaticText13()->font()).family();
    QList<QWidget *> wide = {win->StaticText13(), win->StaticText8(), win->oletus()};
    if (!installedFaces) {
        const QStringList generic = {"Sans Serif", "Serif", "Monospace"};
        for (const QString &f : QFontDatabase::families())
            QVERIFY2(f.startsWith(QLatin1String("DejaVu")) || generic.contains(f), qPrintable(f));
        QCOMPARE(family, QStringLiteral("DejaVu Sans"));
        for (QWidget *w : wide)
            QVERIFY2(w->font().pixelSize() < designedCaptionFont(w).pixelSize(), qPrintable(w->objectName()));
    } else if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        QCOMPARE(family, QStringLiteral("Liberation Sans"));
        wide.removeLast(); // three lines of advice need 42 pixels of the 40 in Liberation Sans too
        for (QWidget *w : wide)
            QCOMPARE(w->font().pixelSize(), designedCaptionFont(w).pixelSize());
    }
}

void TestCaptions::mainWindow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("lineArt");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("aspect"); // the aspect preset chosen in the opened megapixel group; -1: closed

    for (int page : {0, 1})
        for (bool large : {false, true})
            for (bool lineArt : {false, true})
                QTest::addRow("page %d, %s form%s", page, large ? "large" : "small",
                              lineArt ? ", line art" : "")
                    << page << large << lineArt << "bmm" << -1;
    for (const char *unit : {"binch", "bcm", "bpt"})
        for (int page : {0, 1})
            QTest::addRow("page %d in %s", page, unit) << page << true << false << unit << -1;
    const QStringList presets = {"4:3", "3:2", "5:4", "5:3", "14:9", "16:10", "16:9", "2:1", "1:1", "11:5"};
    for (int row = 0; row < presets.size(); ++row)
        QTest::addRow("megapixels at %s", qPrintable(presets[row])) << 1 << false << false << "bmm" << row;
}

void TestCaptions::mainWindow() {
    QFETCH(int, page);
    QFETCH(bool, large);
    QFETCH(bool, lineArt);
    QFETCH(QString, unit);
    QFETCH(int, aspect);

    win->SegmentedControl1()->setSelectedSegment(page);
    win->suoritaSivunVaihto(page);
    QCOMPARE(win->pageShown(), page);
    if (large)
        win->MenuSisaltoMenuNaytaHarmaaSavyt()->trigger();
    QCOMPARE(App::instance()->isoIkkunaKoko, large);
    if (lineArt)
        win->blineart()->click();
    win->findChild<QRadioButton *>(unit)->click();
    if (aspect >= 0) {
        clickArrow();
        QVERIFY(win->GroupBoxMegapikselit()->isVisible());
        win->PopupMenu1()->setCurrentIndex(aspect);
    }
    QVERIFY(win->StaticText13()->isVisible() != lineArt);

    const QStringList cut = clippedCaptions(win);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    if (QTest::currentDataTag() == QByteArray("page 0, large form"))
        qInfo("drawn smaller: %s", qPrintable(fittedCaptions(win).join(QStringLiteral(", "))));
}

// The advice texts that the calculations write, for every printer resolution and every screen
// frequency, in both colour-mode kinds.
void TestCaptions::adviceTexts() {
    win->MenuSisaltoMenuNaytaHarmaaSavyt()->trigger();
    for (bool lineArt : {false, true}) {
        (lineArt ? win->blineart() : win->bharmaa())->click();
        for (int row = 0; row < win->tulostusres()->count(); ++row) {
            win->tulostusres()->setCurrentIndex(row);
            const QStringList cut = clippedCaptions(win);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }
        for (int row = 0; row < win->lpcm()->count(); ++row) {
            win->lpcm()->setCurrentIndex(row);
            const QStringList cut = clippedCaptions(win);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }
    }
}

// The aspect presets and every A and B size show whole in the closed narrow lists.
void TestCaptions::narrowListsShowTheirRows() {
    const QList<QComboBox *> papers = {win->origkoko(), win->suurkoko()};
    for (QComboBox *list : papers) {
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->itemText(row);
            if (!(text.startsWith(QLatin1Char('A')) || text.startsWith(QLatin1Char('B'))))
                continue;
            QVERIFY2(list->fontMetrics().horizontalAdvance(text) <= listTextRoom(list),
                     qPrintable(describe(list, text, list->fontMetrics().horizontalAdvance(text),
                                         listTextRoom(list))));
        }
    }
    for (QComboBox *list : {win->PopupMenu1(), win->Suursuhde()}) {
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->itemText(row);
            QVERIFY2(list->fontMetrics().horizontalAdvance(text) <= listTextRoom(list),
                     qPrintable(describe(list, text, list->fontMetrics().horizontalAdvance(text),
                                         listTextRoom(list))));
        }
    }
    // The compact part is still a drop-down part: the arrow is there, right of the text.
    QComboBox *aspect = win->PopupMenu1();
    QStyleOptionComboBox option;
    option.initFrom(aspect);
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        aspect->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, aspect);
    QVERIFY(arrow.width() >= 5);
    QVERIFY(arrow.right() < aspect->width());
    QCOMPARE(aspect->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, arrow.center(), aspect),
             QStyle::SC_ComboBoxArrow);
    // Beneath the compact part, the list draws with the application's own style.
    const auto *compact = qobject_cast<const QProxyStyle *>(aspect->style());
    QVERIFY(compact);
    const QStyle &beneath = *compact->baseStyle();
    QCOMPARE(typeid(beneath).name(), typeid(*QApplication::style()).name());
}

// An open list is as wide as its widest row, the film sizes too.
void TestCaptions::openListsShowEveryRow() {
    win->MenuSisaltoMenuNaytaHarmaaSavyt()->trigger();
    win->SegmentedControl1()->setSelectedSegment(1);
    win->suoritaSivunVaihto(1);
    clickArrow();
    const QList<QComboBox *> lists = {win->PopupMenu1(), win->origkoko(),   win->suurkoko(),
                                      win->Suursuhde(),  win->lpcm(),       win->lpi(),
                                      win->piks(),       win->tulostusres()};
    for (QComboBox *list : lists) {
        if (list == win->origkoko()) {
            win->SegmentedControl1()->setSelectedSegment(0);
            win->suoritaSivunVaihto(0);
        }
        QVERIFY(list->isVisible());
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            QVERIFY2(view->sizeHintForIndex(index).width() <= view->viewport()->width(),
                     qPrintable(QStringLiteral("%1 row \"%2\": %3 in %4")
                                    .arg(list->objectName(), list->itemText(row))
                                    .arg(view->sizeHintForIndex(index).width())
                                    .arg(view->viewport()->width())));
        }
        list->hidePopup();
    }
}

void TestCaptions::smallWindows() {
    QList<QWidget *> windows = {showWindowsOf<ResWindow>().first(), showWindowsOf<Rasteriikkuna>().first(),
                                Ohjelmasta::showAbout()};
    for (QWidget *window : windows) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = clippedCaptions(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
}

// A kept caption follows texts and designed fonts set after it was built: a long text is drawn
// smaller, a short one again at its designed size, and a designed font changed by code keeps the
// size the code gave it.
void TestCaptions::laterTextsAndFonts() {
    QWidget window;
    window.resize(200, 100);
    const QString longText = QStringLiteral("Far too long for its box");
    auto *label = new QLabel(&window);
    const QFont font = designFont(12);
    label->setGeometry(10, 10, widthFor(longText, font, 0.85), 16);
    label->setFont(font);
    label->setText(QStringLiteral("short"));
    keepCaptionWhole(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    label->setText(longText);
    QVERIFY2(clippedCaptions(&window).isEmpty(), qPrintable(clippedCaptions(&window).join(';')));
    QVERIFY(label->font().pixelSize() < 12);
    QCOMPARE(label->text(), longText);

    // Code changes the style of the designed font only: the designed size stays.
    QFont italic = designedCaptionFont(label);
    italic.setItalic(true);
    setDesignedFont(label, italic);
    QCOMPARE(designedCaptionFont(label).pixelSize(), 12);
    QVERIFY(label->font().italic());
    QVERIFY(label->font().pixelSize() < 12);

    label->setText(QStringLiteral("short"));
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(label->font().pixelSize(), 12);
    QVERIFY(label->font().italic());

    // A new designed size is drawn as it is where the caption fits.
    QFont larger = designedCaptionFont(label);
    larger.setPixelSize(14);
    setDesignedFont(label, larger);
    QCOMPARE(label->font().pixelSize(), 14);
    label->setText(longText);
    QVERIFY(clippedCaptions(&window).isEmpty());
    QVERIFY(label->font().pixelSize() < 14);
    QCOMPARE(designedCaptionFont(label).pixelSize(), 14);

    // A font set on the kept control past the keeper does not stay: the keeper's font is drawn.
    const QFont fitted = label->font();
    QFont other = fitted;
    other.setPixelSize(20);
    label->setFont(other);
    QCOMPARE(label->font(), fitted);

    // A word-wrapped label is fitted in its height too.
    auto *advice = new QLabel(&window);
    advice->setGeometry(10, 40, 160, 36);
    advice->setWordWrap(true);
    advice->setFont(font);
    advice->setText(QStringLiteral("Three lines of advice that a box two lines high cannot hold whole."));
    keepCaptionWhole(advice);
    advice->show();
    QVERIFY2(clippedCaptions(&window).isEmpty(), qPrintable(clippedCaptions(&window).join(';')));
    QVERIFY(advice->font().pixelSize() < 12);
}

// A designed font given in points is fitted in pixels and stays the designed one, and changing it
// later asks nothing of a pixel size it does not have.
void TestCaptions::fontInPoints() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont::setPixelSize")));
    QWidget window;
    window.resize(300, 60);
    auto *label = new QLabel(QStringLiteral("Rather too long for this box"), &window);
    QFont points = designFont(kSystemFontSize);
    points.setPointSize(10);
    label->setGeometry(10, 10, widthFor(label->text(), points, 0.85), 20);
    label->setFont(points);
    keepCaptionWhole(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(clippedCaptions(&window).isEmpty());
    QVERIFY(label->font().pixelSize() > 0);
    QVERIFY(label->font().pixelSize() < QFontInfo(points).pixelSize());

    QFont italic = designedCaptionFont(label);
    QCOMPARE(italic.pointSize(), 10);
    italic.setItalic(true);
    setDesignedFont(label, italic);
    QVERIFY(label->font().italic());
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(designedCaptionFont(label).pointSize(), 10);

    label->setText(QStringLiteral("Short"));
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(label->font().pointSize(), 10);
    QVERIFY(label->font().italic());
}

// A designed font whose pixel size is the one the caption was fitted to is the designed font.
void TestCaptions::designedSizeEqualToFitted() {
    QWidget window;
    window.resize(300, 60);
    auto *label = new QLabel(QStringLiteral("Rather too long for this box"), &window);
    label->setGeometry(10, 10, widthFor(label->text(), designFont(16), 0.8), 20);
    label->setFont(designFont(16));
    keepCaptionWhole(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(clippedCaptions(&window).isEmpty());
    const int fitted = label->font().pixelSize();
    QVERIFY(fitted < 16);

    setDesignedFont(label, designFont(fitted, true));
    QCOMPARE(designedCaptionFont(label).pixelSize(), fitted);
    QVERIFY(label->font().bold());
    label->setText(QStringLiteral("Short"));
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(label->font().pixelSize(), fitted);
    QVERIFY(label->font().bold());
}

namespace {
// Counts the font changes a widget is told of.
class FontChangeCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FontChange)
            ++count;
        return false;
    }
};
} // namespace

// Drawing changes no font: a caption changed since it was fitted is drawn as it is, and fitted
// after the drawing.
void TestCaptions::noFontChangeWhileDrawing() {
    const QString longText = QStringLiteral("Far too long for its box");
    const QString longTitle = QStringLiteral("A title far too long");
    QWidget window;
    window.resize(300, 100);
    auto *label = new QLabel(QStringLiteral("short"), &window);
    label->setGeometry(10, 10, widthFor(longText, designFont(12), 0.85), 16);
    label->setFont(designFont(12));
    auto *box = new QGroupBox(QStringLiteral("Box"), &window);
    box->setGeometry(10, 30, widthFor(longTitle, designFont(13, true), 0.8) + 20, 60);
    box->setFont(designFont(13, true));
    keepCaptionsWhole(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(clippedCaptions(&window).isEmpty());

    FontChangeCounter counter;
    label->installEventFilter(&counter);
    box->installEventFilter(&counter);
    window.grab();
    QCOMPARE(counter.count, 0);

    label->setText(longText);
    box->setTitle(longTitle);
    window.grab();
    QCOMPARE(counter.count, 0);
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 2);
    QVERIFY(label->font().pixelSize() < 12);
    QVERIFY(box->font().pixelSize() < 13);
    QVERIFY(clippedCaptions(&window).isEmpty());
    counter.count = 0;
    window.grab();
    QCOMPARE(counter.count, 0);
}

void TestCaptions::elidedBelowSmallest_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("designed");
    QTest::addColumn<QString>("ownTip");   // the control's own tool tip before its caption is kept
    QTest::addColumn<QString>("laterTip"); // a tool tip code gives it while elided; empty: none
    for (const char *kind :
         {"label", "wrapped label", "radio button", "check box", "push button", "group box"})
        QTest::newRow(kind) << kind << 13 << QString() << QString();
    QTest::newRow("label designed at 9") << "label" << 9 << QString() << QString();
    QTest::newRow("label with a tool tip of its own") << "label" << 13 << "Its own tip" << QString();
    QTest::newRow("group box with a tool tip of its own") << "group box" << 13 << "Its own tip" << QString();
    QTest::newRow("push button given a tool tip while elided") << "push button" << 13 << "Its own tip"
                                                               << "A tip given later";
    QTest::newRow("check box first given a tool tip while elided")
        << "check box" << 13 << QString() << "A tip given later";
}

// A caption that does not fit at 9 pixels is drawn at 9 pixels elided, in the application's own
// style, with its whole text as the tool tip; the control's text stays whole. Once a text that fits
// comes, the caption is drawn at its designed size again and the control has its own tool tip
// again: the one it had, or the one code gave it meanwhile.
void TestCaptions::elidedBelowSmallest() {
    QFETCH(QString, kind);
    QFETCH(int, designed);
    QFETCH(QString, ownTip);
    QFETCH(QString, laterTip);
    const QString whole = QStringLiteral("A caption much too long to show whole in so narrow a box");
    QWidget window;
    window.resize(300, 120);
    QWidget *control = nullptr;
    const auto make = [&](QWidget *parent, const QString &text) -> QWidget * {
        QWidget *w = nullptr;
        if (kind == QLatin1String("label") || kind == QLatin1String("wrapped label")) {
            auto *label = new QLabel(text, parent);
            label->setWordWrap(kind == QLatin1String("wrapped label"));
            w = label;
        } else if (kind == QLatin1String("radio button")) {
            w = new QRadioButton(text, parent);
        } else if (kind == QLatin1String("check box")) {
            w = new QCheckBox(text, parent);
        } else if (kind == QLatin1String("push button")) {
            w = new QPushButton(text, parent);
        } else {
            w = new QGroupBox(text, parent);
        }
        w->setGeometry(10, 10, 120, kind == QLatin1String("wrapped label") ? 30 : 24);
        w->setFont(designFont(designed));
        w->setFocusPolicy(Qt::NoFocus); // no focus frame in the drawings compared

        return w;
    };
    control = make(&window, whole);
    control->setToolTip(ownTip);
    keepCaptionWhole(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    QCoreApplication::processEvents();

    QCOMPARE(control->font().pixelSize(), 9);
    QCOMPARE(control->toolTip(), whole);
    QCOMPARE(captionText(control), whole);

    // Beneath the eliding, a new instance of the application's own style draws the control.
    const auto *eliding = qobject_cast<const QProxyStyle *>(control->style());
    QVERIFY(eliding);
    const QStyle &beneath = *eliding->baseStyle();
    QVERIFY(&beneath != QApplication::style());
    QCOMPARE(typeid(beneath).name(), typeid(*QApplication::style()).name());

    if (auto *box = qobject_cast<QGroupBox *>(control)) {
        // The title stays inside its box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        QVERIFY(box->rect().contains(title));
    } else if (kind != QLatin1String("wrapped label")) {
        // Drawn as the same control would be with the elided text for its caption.
        QWidget plain;
        plain.resize(window.size());
        QWidget *reference = make(&plain, QString());
        reference->setFont(control->font());
        QRect room = reference->contentsRect();
        if (auto *button = qobject_cast<QAbstractButton *>(reference))
            room = buttonTextRoom(button);
        const QString elided =
            reference->fontMetrics().elidedText(whole, Qt::ElideRight, room.width(), Qt::TextShowMnemonic);
        QVERIFY(elided != whole);
        if (auto *label = qobject_cast<QLabel *>(reference))
            label->setText(elided);
        else
            static_cast<QAbstractButton *>(reference)->setText(elided);
        QCOMPARE(control->grab().toImage(), reference->grab().toImage());
    }

    // While elided, the tool tip is the whole caption, whatever code sets and whatever other
    // caption too long for the box comes.
    if (!laterTip.isEmpty()) {
        control->setToolTip(laterTip);
        QCOMPARE(control->toolTip(), whole);
    }
    const QString other = whole + QStringLiteral(", and longer still");
    setCaptionText(control, other);
    window.grab();
    QCoreApplication::processEvents();
    QCOMPARE(control->font().pixelSize(), 9);
    QCOMPARE(control->toolTip(), other);

    setCaptionText(control, QStringLiteral("Fits"));
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(control->font().pixelSize(), designed);
    QCOMPARE(control->toolTip(), laterTip.isEmpty() ? ownTip : laterTip);
}

int main(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        installedFaces = installedFaces || qstrcmp(argv[i], "installed") == 0;
    QTemporaryDir fontSetUp;
    if (!installedFaces && !useDejaVuOnly(fontSetUp)) {
        qCritical("no fontconfig set-up could be written");
        return 1;
    }
    QApplication app(argc, argv);
    // The test's own word is no option of the test library.
    QList<char *> args;
    for (int i = 0; i < argc; ++i)
        if (qstrcmp(argv[i], "installed") != 0)
            args << argv[i];
    TestCaptions test;
    return QTest::qExec(&test, int(args.size()), args.data());
}

#include "tst_captions.moc"
