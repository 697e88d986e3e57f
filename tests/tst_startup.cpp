// The start-up as main() runs it: what the opened window has made and loaded (nothing that cannot
// be seen), the pictures and controls left for later coming whole when they are needed, and the
// face the application's own parts speak in.

#include <QtTest>

#include "app/appstyle.h"
#include "app/omaKentta.h"
#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/SegmentedControl.h"
#include "support/windowseams.h"
#include "windows/windowkit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// The shared libraries this process has mapped whose path contains `part`.
QStringList mappedLibraries(const QString &part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path))
            found << path;
    }
    return found;
}

QImage pictureOf(const QIcon &icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void nothingUnseenAtOpening();
    void overflowPicturesWhenDrawn_data();
    void overflowPicturesWhenDrawn();
    void groupFramesAsTheStyleDrawsThem();
    void applicationSpeaksInTheSystemFace();
    void shadesMadeWhenNeeded_data();
    void shadesMadeWhenNeeded();
    void shadesMadeAsTheLargeFormOpens();
    void shadesFollowTheColourModeOnceMade();
    void paperTableMadeWhenAskedFor();

private:
    // A freshly opened main window (the one of the start-up is closed first).
    ZuzivuvWin *reopen();

    MainWindowSeams seams_;
    QPointer<ZuzivuvWin> win_;
};

void TestStartup::initTestCase() {
    QVERIFY(seams_.install());
    // What main() does between making the application and running its event loop.
    startup::EarlyStartup();
    startup::LateStartup();
    win_ = ZuzivuvWin::instance();
    QVERIFY(QTest::qWaitForWindowExposed(win_));
}

void TestStartup::cleanup() {
    QVERIFY(!win_ || !win_->isHidden());
}

ZuzivuvWin *TestStartup::reopen() {
    delete win_.data();
    win_ = ZuzivuvWin::instance();
    return win_;
}

// Start-up makes what the person sees and nothing more: no text area of the large form, no
// hidden table, and no image-format plug-in (Qt loads every one of them to read the first picture
// through its reader, and no picture the opened window shows needs one).
void TestStartup::nothingUnseenAtOpening() {
    win_->repaint(); // painted whole at least once
    QVERIFY(win_->findChildren<QTextEdit *>().isEmpty());
    QVERIFY(win_->findChildren<QListWidget *>().isEmpty());
    QVERIFY(!win_->GroupBox3()->isVisible());
    if (QFile::exists(QStringLiteral("/proc/self/maps")))
        QCOMPARE(mappedLibraries(QStringLiteral("/imageformats/")), QStringList());
    // The window is whole on screen all the same.
    QVERIFY(win_->isVisible());
    QVERIFY(win_->cma()->isVisible());
}

void TestStartup::overflowPicturesWhenDrawn_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("withOption");
    QTest::newRow("menu bar") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight << false;
    QTest::newRow("tool bar, left to right")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight << true;
    QTest::newRow("tool bar, right to left")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft << true;
    QTest::newRow("vertical tool bar")
        << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight << true;
}

// The overflow buttons of bars keep their pictures: the platform's own, read when first drawn.
void TestStartup::overflowPicturesWhenDrawn() {
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, withOption);
    QStyleOption option;
    option.direction = direction;
    const QStyleOption *asked = withOption ? &option : nullptr;

    const QIcon deferred = QApplication::style()->standardIcon(which, asked);
    const std::unique_ptr<QStyle> base(newApplicationBaseStyle());
    QVERIFY(base);
    const QImage expected = pictureOf(base->standardIcon(which, asked));
    QVERIFY(!expected.isNull());
    QVERIFY(!deferred.isNull());
    QCOMPARE(pictureOf(deferred), expected);
    QCOMPARE(pictureOf(QIcon(deferred)), expected); // a copy draws the same

    // The menu bar's own overflow button has it as well.
    auto *button = win_->menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(button);
    QCOMPARE(pictureOf(button->icon()),
             pictureOf(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
}

// The group boxes' frames are drawn without Qt's image reader loading its plug-ins, and look
// exactly as the platform's style draws them.
void TestStartup::groupFramesAsTheStyleDrawsThem() {
    const std::unique_ptr<QStyle> base(newApplicationBaseStyle());
    const QList<QGroupBox *> boxes = win_->findChildren<QGroupBox *>();
    QVERIFY(boxes.size() >= 4);
    for (QGroupBox *box : boxes) {
        const QImage drawn = box->grab().toImage();
        box->setStyle(base.get());
        const QImage expected = box->grab().toImage();
        box->setStyle(nullptr);
        QVERIFY2(!drawn.isNull() && drawn == expected, qPrintable(box->objectName()));
    }
    // Titled and untitled, checkable or not, at any size and face.
    for (const QString &title : {QStringLiteral("Size"), QString()}) {
        for (bool checkable : {false, true}) {
            for (const QSize size : {QSize(558, 215), QSize(9, 9), QSize(999, 40)}) {
                QGroupBox box(title);
                box.setCheckable(checkable);
                box.setFont(designFont(kSystemFontSize, true));
                box.resize(size);
                const QImage drawn = box.grab().toImage();
                box.setStyle(base.get());
                QCOMPARE(box.grab().toImage(), drawn);
                box.setStyle(nullptr);
            }
        }
    }
}

// The menu bar and what else has no designed font use the window's "System" face, so that the
// window shows one family.
void TestStartup::applicationSpeaksInTheSystemFace() {
    const QFont system = designFont(kSystemFontSize);
    QCOMPARE(QApplication::font().pixelSize(), kSystemFontSize);
    QCOMPARE(QApplication::font().families(), system.families());
    QVERIFY(!QApplication::font().bold());
    const QFontInfo menuBar(win_->menuBar()->font());
    QCOMPARE(menuBar.family(), QFontInfo(system).family());
    QCOMPARE(menuBar.pixelSize(), kSystemFontSize);
    // Designed controls keep their own fonts.
    QCOMPARE(designedCaptionFont(win_->bmm()).pixelSize(), kSmallSystemFontSize);
    QVERIFY(designedCaptionFont(win_->bmm()).bold());
}

void TestStartup::shadesMadeWhenNeeded_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("byShowing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("fresh, shown") << "" << true << "64" << false;
    QTest::newRow("fresh, asked for") << "" << false << "64" << false;
    QTest::newRow("other printer resolution") << "2400 dpi" << true << "256" << false;
    QTest::newRow("line art, shown") << "line art" << true << "64" << true;
    QTest::newRow("line art, asked for") << "line art" << false << "64" << true;
    QTest::newRow("own scan resolution") << "own resolution" << true << "" << false;
}

// The grey-levels count is made when the large form first shows it, or when asked for; what the
// routines wrote meanwhile is on it then, as if it had been there from the start.
void TestStartup::shadesMadeWhenNeeded() {
    QFETCH(QString, before);
    QFETCH(bool, byShowing);
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    ZuzivuvWin *win = reopen();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QVERIFY(win->findChildren<QTextEdit *>().isEmpty());

    if (before == QLatin1String("2400 dpi")) {
        win->tulostusres()->setCurrentIndex(1);
    } else if (before == QLatin1String("line art")) {
        win->blineart()->setChecked(true);
    } else if (before == QLatin1String("own resolution")) {
        emit win->SegmentedControl1()->Action(1); // the person picks the digital page
        QVERIFY(!win->skandpi()->isReadOnly());
        emit win->skandpi()->GotFocus();
    }
    QVERIFY(win->findChildren<QTextEdit *>().isEmpty());

    if (byShowing)
        win->MuutaSuureksi();
    const QList<QTextEdit *> made = win->findChildren<QTextEdit *>();
    QCOMPARE(made.size(), byShowing ? 1 : 0);
    QTextEdit *area = win->savymaara();
    QVERIFY(area);
    QCOMPARE(win->findChildren<QTextEdit *>(), QList<QTextEdit *>{area});
    QCOMPARE(area->objectName(), QStringLiteral("savymaara"));
    QCOMPARE(win->controlByName(QStringLiteral("savymaara")), area);
    QCOMPARE(area->parentWidget(), win->GroupBox3());
    QCOMPARE(win->windowRect(area), QRect(205, 505, 67, 16));
    QCOMPARE(area->toPlainText(), text);
    QCOMPARE(area->isHidden(), hidden);
    QCOMPARE(area->isVisible(), byShowing && !hidden);
    QCOMPARE(area->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(area->isReadOnly());

    // Showing the large form afterwards shows it where the colour mode lets it.
    win->MuutaSuureksi();
    QCOMPARE(area->isVisible(), !hidden);
    win->MuutaPieneksi();
}

// Opened in the large form (Shift held), the count is made as the window first shows.
void TestStartup::shadesMadeAsTheLargeFormOpens() {
    delete win_.data();
    seams_.held = Qt::ShiftModifier;
    win_ = ZuzivuvWin::instance();
    seams_.reset();
    QVERIFY(QTest::qWaitForWindowExposed(win_));
    const QList<QTextEdit *> made = win_->findChildren<QTextEdit *>();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.front(), win_->savymaara());
    QVERIFY(made.front()->isVisible());
    QCOMPARE(made.front()->toPlainText(), QStringLiteral("64"));
    win_->MuutaPieneksi();
}

void TestStartup::shadesFollowTheColourModeOnceMade() {
    ZuzivuvWin *win = reopen();
    win->MuutaSuureksi();
    QTextEdit *area = win->savymaara();
    QVERIFY(area->isVisible());
    win->blineart()->setChecked(true);
    QVERIFY(!area->isVisible());
    win->bharmaa()->setChecked(true);
    QVERIFY(area->isVisible());
    win->tulostusres()->setCurrentIndex(1);
    QCOMPARE(area->toPlainText(), QStringLiteral("256"));
    win->MuutaPieneksi();
}

void TestStartup::paperTableMadeWhenAskedFor() {
    ZuzivuvWin *win = reopen();
    QVERIFY(win->findChildren<QListWidget *>().isEmpty());
    QWidget *byName = win->controlByName(QStringLiteral("mittavertailutaulukko"));
    QVERIFY(byName);
    QCOMPARE(win->findChildren<QListWidget *>().size(), 1);
    QListWidget *table = win->mittavertailutaulukko();
    QCOMPARE(table, byName);
    QVERIFY(table->isHidden());
    QCOMPARE(table->count(), 29);
    // Every control is in the registry, in creation order, whether made when needed or not.
    const auto &controls = win->controls();
    QCOMPARE(controls.size(), 78);
    for (const auto &control : controls)
        QVERIFY2(control.widget, qPrintable(control.name));
    QCOMPARE(win->findChildren<QTextEdit *>().size(), 1);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
