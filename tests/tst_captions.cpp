// Every caption shows whole, whatever faces the machine has: the main window in its states, the
// narrow lists closed and open, and the ratio, halftone-dot and About windows. Run without an
// argument the test sees DejaVu Sans alone (Debian's default face, wider than the Helvetica the
// form was drawn for); run with "installed" it sees the machine's own faces.

#include <QtTest>

#include "app/App.h"
#include "app/SuuntaKangas.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QToolButton>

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

private:
    void clickArrow();

    MainWindowSeams seams;
    ZuzivuvWin *win = nullptr;
};

void TestCaptions::initTestCase() {
    QVERIFY(seams.install());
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

// A kept caption follows texts and fonts set after it was built: a long text is drawn smaller, a
// short one again at its size, and a font changed by code keeps the size the code gave it.
void TestCaptions::laterTextsAndFonts() {
    QWidget window;
    window.resize(200, 100);
    auto *label = new QLabel(&window);
    label->setGeometry(10, 10, 100, 16);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setText(QStringLiteral("short"));
    keepCaptionWhole(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString longText = QStringLiteral("Far too long for its box");
    label->setText(longText);
    QVERIFY2(clippedCaptions(&window).isEmpty(), qPrintable(clippedCaptions(&window).join(';')));
    QVERIFY(label->font().pixelSize() < 12);

    // Code reads the drawn font and changes its style only: the designed size stays.
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    QCOMPARE(designedCaptionFont(label).pixelSize(), 12);
    QVERIFY(label->font().italic());
    QVERIFY(label->font().pixelSize() < 12);

    label->setText(QStringLiteral("short"));
    window.grab();
    QCOMPARE(label->font().pixelSize(), 12);
    QVERIFY(label->font().italic());

    // A new size from code is the new designed size.
    QFont larger = label->font();
    larger.setPixelSize(14);
    label->setFont(larger);
    QCOMPARE(label->font().pixelSize(), 14);
    label->setText(longText);
    QVERIFY(clippedCaptions(&window).isEmpty());
    QCOMPARE(designedCaptionFont(label).pixelSize(), 14);

    // A word-wrapped label is fitted in its height too.
    auto *advice = new QLabel(&window);
    advice->setGeometry(10, 40, 120, 30);
    advice->setWordWrap(true);
    advice->setFont(font);
    advice->setText(QStringLiteral("Three lines of advice that a box two lines high cannot hold whole."));
    keepCaptionWhole(advice);
    advice->show();
    QVERIFY2(clippedCaptions(&window).isEmpty(), qPrintable(clippedCaptions(&window).join(';')));
    QVERIFY(advice->font().pixelSize() < 12);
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
