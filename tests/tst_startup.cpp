// The start-up as main() runs it: what the opened window has loaded (no image-format plug-in
// until a picture is read, then the SVG one alone), the pictures left for later coming whole when
// they are needed, every control made with the form, and the application font left to the
// platform.

#include <QtTest>

#include "app/appstyle.h"
#include "app/omaKentta.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/SegmentedControl.h"
#include "support/declaredversion.h"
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

    // These two first: the tests after them draw the base style's own pictures, which loads
    // every image-format plug-in.
    void noImagePluginAtOpening();
    void svgPluginAloneForTheFirstPicture();
    void pictureThatCannotBeReadSaysSo_data();
    void pictureThatCannotBeReadSaysSo();
    void overflowPicturesWhenDrawn_data();
    void overflowPicturesWhenDrawn();
    void groupFramesAsTheStyleDrawsThem();
    void applicationFontIsThePlatforms();
    void applicationVersionIsTheDeclaredOne();
    void everyControlMadeWithTheForm();
    void shadesWrittenWhileTheSmallFormShows_data();
    void shadesWrittenWhileTheSmallFormShows();
    void shadesShownAsTheLargeFormOpens();
    void shadesFollowTheColourMode();

private:
    // A freshly opened main window (the one of the start-up is closed first).
    ZuzivuvWin *reopen();

    MainWindowSeams seams_;
    QPointer<ZuzivuvWin> win_;
    QFont platformFont_;
};

void TestStartup::initTestCase() {
    QVERIFY(seams_.install());
    platformFont_ = QApplication::font();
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

// The opened window shows no picture that needs an image-format plug-in, so none is loaded (Qt
// loads every one of them when its reader is left to find a picture's format).
void TestStartup::noImagePluginAtOpening() {
    win_->repaint(); // painted whole at least once
    QVERIFY(win_->isVisible());
    QVERIFY(win_->cma()->isVisible());
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc/self/maps to read the loaded libraries from");
    QCOMPARE(mappedLibraries(QStringLiteral("/imageformats/")), QStringList());
}

// The first picture read loads the SVG plug-in and no other.
void TestStartup::svgPluginAloneForTheFirstPicture() {
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc/self/maps to read the loaded libraries from");
    QVERIFY(!rasteripiste().isNull());
    QStringList plugins;
    for (const QString &path : mappedLibraries(QStringLiteral("/imageformats/")))
        plugins << QFileInfo(path).fileName();
    QCOMPARE(plugins, QStringList{QStringLiteral("libqsvg.so")});
}

void TestStartup::pictureThatCannotBeReadSaysSo_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("contents"); // written to `path` in a temporary folder unless empty
    QTest::newRow("missing resource") << ":/pictures/puuttuva.svg" << QByteArray();
    QTest::newRow("PNG resource") << ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"
                                  << QByteArray();
    QTest::newRow("missing file") << "puuttuva.svg" << QByteArray();
    QTest::newRow("not a picture") << "kuva.svg" << QByteArray("not a picture");
    QTest::newRow("SVG cut short") << "kuva.svg"
                                   << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" wid");
}

// A picture that cannot be read gives a null pixmap and one line that names it.
void TestStartup::pictureThatCannotBeReadSaysSo() {
    QFETCH(QString, path);
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    if (!path.startsWith(QLatin1Char(':'))) {
        path = dir.filePath(path);
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Vantoli: could not read the picture %1: .+$")
                                                .arg(QRegularExpression::escape(path))));
    QVERIFY(loadPicture(path).isNull());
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

// Menus, tool tips and message boxes speak in the desktop's own font, whatever the person chose
// for it; the window's designed controls keep their designed faces and sizes.
void TestStartup::applicationFontIsThePlatforms() {
    QCOMPARE(QApplication::font(), platformFont_);
    QCOMPARE(win_->menuBar()->font(), QApplication::font(win_->menuBar()));
    const QFont radio = designedCaptionFont(win_->bmm());
    QCOMPARE(radio.pixelSize(), kSmallSystemFontSize);
    QVERIFY(radio.bold());
    const QFont frame = win_->GroupBox1()->font();
    QCOMPARE(frame.pixelSize(), kSystemFontSize);
    QCOMPARE(frame.families(), designFont(kSystemFontSize).families());
    QVERIFY(frame.bold());
}

// The application's version field holds the version that CMakeLists.txt declares, by its major and
// minor number.
void TestStartup::applicationVersionIsTheDeclaredOne() {
    QCOMPARE(QCoreApplication::applicationVersion(), declaredShortVersion());
}

// The form is built whole as the window opens: every control of the table, in creation order,
// the large form's shades count and the hidden paper table among them.
void TestStartup::everyControlMadeWithTheForm() {
    ZuzivuvWin *win = reopen();
    const auto &controls = win->controls();
    QCOMPARE(controls.size(), 78);
    for (const auto &control : controls)
        QVERIFY2(control.widget, qPrintable(control.name));
    QCOMPARE(controls[1].name, QStringLiteral("savymaara"));
    QCOMPARE(win->findChildren<QTextEdit *>(), QList<QTextEdit *>{win->savymaara()});
    QCOMPARE(win->controlByName(QStringLiteral("savymaara")), win->savymaara());
    QCOMPARE(win->savymaara()->parentWidget(), win->GroupBox3());
    QCOMPARE(win->findChildren<QListWidget *>(), QList<QListWidget *>{win->mittavertailutaulukko()});
    QCOMPARE(win->controlByName(QStringLiteral("mittavertailutaulukko")), win->mittavertailutaulukko());
    QVERIFY(win->mittavertailutaulukko()->isHidden());
    QCOMPARE(win->mittavertailutaulukko()->count(), 29);
}

void TestStartup::shadesWrittenWhileTheSmallFormShows_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("fresh") << ""
                           << "64" << false;
    QTest::newRow("other printer resolution") << "2400 dpi"
                                              << "256" << false;
    QTest::newRow("line art") << "line art"
                              << "64" << true;
    QTest::newRow("own scan resolution") << "own resolution"
                                         << "" << false;
}

// The routines write the grey-levels count while the small form hides it; the large form then
// shows what they wrote.
void TestStartup::shadesWrittenWhileTheSmallFormShows() {
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    ZuzivuvWin *win = reopen();
    QVERIFY(QTest::qWaitForWindowExposed(win));

    if (before == QLatin1String("2400 dpi")) {
        win->tulostusres()->setCurrentIndex(1);
    } else if (before == QLatin1String("line art")) {
        win->blineart()->setChecked(true);
    } else if (before == QLatin1String("own resolution")) {
        emit win->SegmentedControl1()->Action(1); // the person picks the digital page
        QVERIFY(!win->skandpi()->isReadOnly());
        emit win->skandpi()->GotFocus();
    }
    QTextEdit *area = win->savymaara();
    QVERIFY(!area->isVisible());
    QCOMPARE(area->toPlainText(), text);
    QCOMPARE(area->isHidden(), hidden);

    win->MuutaSuureksi();
    QCOMPARE(area->isVisible(), !hidden);
    QCOMPARE(area->toPlainText(), text);
    QCOMPARE(win->windowRect(area), QRect(205, 505, 67, 16));
    QCOMPARE(area->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(area->isReadOnly());
    win->MuutaPieneksi();
}

// Opened in the large form (Shift held), the window shows the count at once.
void TestStartup::shadesShownAsTheLargeFormOpens() {
    delete win_.data();
    seams_.held = Qt::ShiftModifier;
    win_ = ZuzivuvWin::instance();
    seams_.reset();
    QVERIFY(QTest::qWaitForWindowExposed(win_));
    QVERIFY(win_->savymaara()->isVisible());
    QCOMPARE(win_->savymaara()->toPlainText(), QStringLiteral("64"));
    win_->MuutaPieneksi();
}

void TestStartup::shadesFollowTheColourMode() {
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

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
