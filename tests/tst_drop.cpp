// Dropping image files on the main window: the pixel size of the first file's last image goes
// into the "Digital Originals" page, which the window then shows.

#include <QtTest>

#include "app/SuuntaKangas.h"
#include "app/omaKentta.h"
#include "mainwindow/form/ZuzivuvWin.h"
#include "platform/PreferencesFile.h"
#include "platform/SegmentedControl.h"
#include "support/imagefixtures.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

namespace {

using State = QMap<QString, QString>;

// Everything of the window that a drop might change, control by control.
State snapshot(const ZuzivuvWin *win) {
    State state;
    for (const ZuzivuvWin::RegisteredControl &c : win->controls()) {
        const QString key =
            c.index == ZuzivuvWin::NoIndex ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
        QWidget *w = c.widget;
        if (auto *field = qobject_cast<QLineEdit *>(w)) {
            state[key] = field->text();
            state[key + ".readOnly"] = QString::number(field->isReadOnly());
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            state[key] = QStringLiteral("%1 of %2").arg(list->currentIndex()).arg(list->count());
        } else if (auto *button = qobject_cast<QRadioButton *>(w)) {
            state[key] = QString::number(button->isChecked());
        } else if (auto *selector = qobject_cast<SegmentedControl *>(w)) {
            state[key] = QString::number(selector->selectedSegment());
        } else if (auto *pages = qobject_cast<QStackedWidget *>(w)) {
            state[key] = QString::number(pages->currentIndex());
        } else if (auto *arrow = qobject_cast<SuuntaKangas *>(w)) {
            state[key] = QString::number(arrow->MikaSuunta());
        } else if (auto *area = qobject_cast<QTextEdit *>(w)) {
            state[key] = area->toPlainText();
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            state[key] = label->text();
        } else if (auto *table = qobject_cast<QListWidget *>(w)) {
            state[key] = QString::number(table->currentRow());
        }
        state[key + ".hidden"] = QString::number(w->isHidden());
    }
    state[QStringLiteral("kukatekee")] = win->kukatekee;
    state[QStringLiteral("mikamitta")] = win->mikamitta;
    state[QStringLiteral("missafocus")] = win->missafocus;
    state[QStringLiteral("geometry")] =
        QStringLiteral("%1,%2 %3x%4").arg(win->x()).arg(win->y()).arg(win->width()).arg(win->height());
    return state;
}

QStringList changes(const State &before, const State &after) {
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

// What every drop of a file changes when the megapixel group was open and filled.
const QStringList megapixelGroup = {"Canvas1",
                                    "GroupBoxMegapikselit.hidden",
                                    "PopupMenu1",
                                    "TextFieldKuvasuhde1",
                                    "TextFieldKuvasuhde2",
                                    "TextFieldMegapikselit"};
// What a readable file changes besides.
const QStringList imageSize = {"PagePanel1", "SegmentedControl1", "pikselia(1)", "pikselib(1)"};
// What follows from the new pixel size and page through the handlers and calculations they run.
const QStringList followers = {"cme", "cmf", "dokkoko", "skandpi.readOnly"};

QMimeData *filesData(const QStringList &paths) {
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// A drag over `target` (a widget or a window) at `at` and its drop, delivered as Qt delivers
// them: the enter, a move that keeps the accepted action, and the drop only when the target took
// the drag. Gives whether the drop was delivered.
template <class Target> bool dragAndDrop(Target *target, const QMimeData *data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.accept();
    QCoreApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

// A drop that Qt would not deliver after a refused drag, sent all the same.
void forceDrop(QWidget *target, const QMimeData *data) {
    QDropEvent drop(target->rect().center(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

QByteArray png3000x2000() {
    static const QByteArray bytes = fixtures::qtImage("png", QSize(3000, 2000));
    return bytes;
}

} // namespace

class TestDrop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropImage_data();
    void dropImage();
    void dropOnDigitalPage();
    void onlyFirstFileCounts();
    void unreadableFile_data();
    void unreadableFile();
    void otherDrags_data();
    void otherDrags();
    void dropOverControls();

    // These check what follows the drop through other parts of the window: the print sizes and
    // the document size (the print-size methods and the pixel fields' handlers), and the page
    // selector's handler.
    void printSizesAfterDrop();
    void segmentChoiceAfterDrop();
    void dropAfterTypingAPrintSize();

private:
    QString file(const QString &name, const QByteArray &bytes);
    void drop(const QStringList &paths);
    void fillMegapixelGroup();
    void showPage(int page);

    ZuzivuvWin *win = nullptr;
    QTemporaryDir *dir = nullptr;
};

void TestDrop::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!png3000x2000().isEmpty());
}

// A fresh window for every test, opened without stored settings, and an empty folder for files.
void TestDrop::init() {
    QFile::remove(platform::preferencesFilePath());
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    win = ZuzivuvWin::instance();
    QVERIFY(win);
    // The window's opening accepts drops; stated here too, so that these tests stand on their own.
    win->setAcceptDrops(true);
    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win));
}

void TestDrop::cleanup() {
    delete win;
    win = nullptr;
    delete dir;
    dir = nullptr;
}

QString TestDrop::file(const QString &name, const QByteArray &bytes) {
    const QString path = dir->filePath(name);
    if (!fixtures::writeFile(path, bytes))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Drops the files on the middle of the window.
void TestDrop::drop(const QStringList &paths) {
    const std::unique_ptr<QMimeData> data(filesData(paths));
    QVERIFY(dragAndDrop(static_cast<QWidget *>(win), data.get(), win->rect().center()));
}

void TestDrop::showPage(int page) {
    win->SegmentedControl1()->setSelectedSegment(page);
    win->suoritaSivunVaihto(page);
}

// The megapixel group open with "12" at "4:3"; the image's pixel fields hold a typed size after
// it, and the scanned page's fields hold values of their own.
void TestDrop::fillMegapixelGroup() {
    showPage(1);
    const QPoint at = win->Canvas1()->mapTo(win, win->Canvas1()->rect().center());
    QTest::mouseClick(win->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!win->GroupBoxMegapikselit()->isHidden());
    win->TextFieldMegapikselit()->setText("12");
    win->PopupMenu1()->setCurrentIndex(0);
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QStringLiteral("3"));
    win->pikselia(1)->setText("640");
    win->pikselib(1)->setText("480");
    win->cma()->setText("210");
    win->cmb()->setText("297");
    win->cmc()->setText("420");
    win->cmd()->setText("594");
    win->pikselia(0)->setText("4961");
    win->pikselib(0)->setText("7016");
    showPage(0);
}

void TestDrop::dropImage_data() {
    using fixtures::TiffPage;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("png") << "photo.png" << png3000x2000() << "3000"
                         << "2000";
    QTest::newRow("jpeg") << "photo.jpg" << fixtures::qtImage("jpeg", QSize(1024, 768)) << "1024"
                          << "768";
    QTest::newRow("gif") << "anim.gif" << fixtures::gif(QSize(800, 600), 2) << "800"
                         << "600";
    QTest::newRow("two-page tiff, second larger")
        << "scan.tiff" << fixtures::tiff({{100, 50}, {3000, 2000}}) << "3000"
        << "2000";
    QTest::newRow("two-page tiff, second smaller")
        << "scan.tif" << fixtures::tiff({{3000, 2000}, {1200, 900}}) << "1200"
        << "900";
    QTest::newRow("tiff whose second page has no size")
        << "scan.tif" << fixtures::tiff({{1200, 900}, {TiffPage{std::nullopt, 40}}}) << "1200"
        << "900";
    QTest::newRow("tiff of 100,000 pages, the last decides")
        << "pages.tif" << fixtures::tiffPages(100000) << "100000"
        << "7";
    QTest::newRow("qt tiff") << "scan.tif" << fixtures::qtImage("tiff", QSize(300, 200)) << "300"
                             << "200";
    QTest::newRow("psd") << "layers.psd" << fixtures::psd(1, 3000, 2000) << "3000"
                         << "2000";
    QTest::newRow("large-format psd") << "huge.psd" << fixtures::psd(2, 250000, 120000) << "250000"
                                      << "120000";
    QTest::newRow("upper-case extension") << "PHOTO.PNG" << png3000x2000() << "3000"
                                          << "2000";
    QTest::newRow("content decides the format") << "really-a-psd.png" << fixtures::psd(1, 5, 6) << "5"
                                                << "6";
}

// Dropped on the scanned page with the megapixel group open: the image's size, the digital page,
// the group emptied and folded, and nothing else but what follows from them.
void TestDrop::dropImage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = file(name, bytes);
    fillMegapixelGroup();
    const State before = snapshot(win);

    drop({path});
    QTEST(win->pikselia(1)->text(), "width");
    QTEST(win->pikselib(1)->text(), "height");
    QCOMPARE(win->SegmentedControl1()->selectedSegment(), 1);
    QCOMPARE(win->pageShown(), 1);
    QCOMPARE(win->TextFieldMegapikselit()->text(), QString());
    QCOMPARE(win->TextFieldKuvasuhde1()->text(), QString());
    QCOMPARE(win->TextFieldKuvasuhde2()->text(), QString());
    QCOMPARE(win->PopupMenu1()->currentIndex(), -1);
    QCOMPARE(win->Canvas1()->MikaSuunta(), 1);
    QVERIFY(win->GroupBoxMegapikselit()->isHidden());

    const QStringList changed = changes(before, snapshot(win));
    for (const QString &key : megapixelGroup + imageSize)
        QVERIFY2(changed.contains(key), qPrintable(key));
    for (const QString &key : changed)
        QVERIFY2(megapixelGroup.contains(key) || imageSize.contains(key) || followers.contains(key),
                 qPrintable(key + " changed"));
}

// Typed pixel values give way to the file's; the page stays.
void TestDrop::dropOnDigitalPage() {
    const QString path = file("photo.png", png3000x2000());
    showPage(1);
    emit win->pikselia(1)->GotFocus();
    win->pikselia(1)->setText("1234");
    win->pikselib(1)->setText("567");
    QSignalSpy pageChanges(win->PagePanel1(), &QStackedWidget::currentChanged);
    drop({path});
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2000"));
    QCOMPARE(win->pageShown(), 1);
    QCOMPARE(win->SegmentedControl1()->selectedSegment(), 1);
    QCOMPARE(pageChanges.size(), 0);
}

void TestDrop::onlyFirstFileCounts() {
    const QString small = file("small.png", fixtures::qtImage("png", QSize(120, 80)));
    const QString large = file("large.png", png3000x2000());
    const QString psd = file("layers.psd", fixtures::psd(1, 50, 40));
    drop({small, large, psd});
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("120"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("80"));

    // A first file that can't be read is not passed over for the next.
    const QString broken = file("broken.jpg", "not a picture");
    drop({broken, large});
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("120"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("80"));
}

void TestDrop::unreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("Meeting at ten.\n");
    QTest::newRow("empty .jpg") << "empty.jpg" << QByteArray();
    QTest::newRow("truncated png") << "cut.png" << png3000x2000().left(20);
    QTest::newRow("png signature only") << "sig.png" << png3000x2000().left(8);
    QTest::newRow("psd of version 3") << "odd.psd" << fixtures::psd(3, 300, 200);
    QTest::newRow("tiff without a size")
        << "blank.tif" << fixtures::tiff({{fixtures::TiffPage{std::nullopt, std::nullopt}}});
    QTest::newRow("tiff of width 0") << "zero.tif" << fixtures::tiff({{0, 20}});
    QTest::newRow("tiff of 131,073 pages, more than are followed")
        << "pages.tif" << fixtures::tiffPages(131073);
    QTest::newRow("missing file") << "gone.png" << QByteArray("-");
    QTest::newRow("folder named .png") << "folder.png" << QByteArray("/");
}

// The megapixel group is emptied and folded before the file is read; a file that gives no image
// size changes nothing else, and the page stays.
void TestDrop::unreadableFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QString path = dir->filePath(name);
    if (bytes == "/")
        QVERIFY(QDir(dir->path()).mkdir(name));
    else if (bytes != "-")
        path = file(name, bytes);
    fillMegapixelGroup();
    const State before = snapshot(win);

    drop({path});
    QStringList changed = changes(before, snapshot(win));
    changed.sort();
    QCOMPARE(changed, megapixelGroup);
    QCOMPARE(win->TextFieldMegapikselit()->text(), QString());
    QCOMPARE(win->PopupMenu1()->currentIndex(), -1);
    QVERIFY(win->GroupBoxMegapikselit()->isHidden());
}

void TestDrop::otherDrags_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "txt";
    QTest::newRow("picture named .txt") << "png-as-txt";
    QTest::newRow("no extension") << "bare";
    QTest::newRow("web address") << "http";
    QTest::newRow("plain text") << "text";
    QTest::newRow("picture data") << "image";
    QTest::newRow("nothing") << "empty";
}

// Drags that carry no image file of the accepted kinds: the window refuses them and nothing
// changes, not even the megapixel group, also when a drop comes all the same.
void TestDrop::otherDrags() {
    QFETCH(QString, kind);
    auto data = std::make_unique<QMimeData>();
    if (kind == "txt")
        data->setUrls({QUrl::fromLocalFile(file("notes.txt", "Meeting at ten.\n"))});
    else if (kind == "png-as-txt")
        data->setUrls({QUrl::fromLocalFile(file("photo.txt", png3000x2000()))});
    else if (kind == "bare")
        data->setUrls({QUrl::fromLocalFile(file("photo", png3000x2000()))});
    else if (kind == "http")
        data->setUrls({QUrl("http://example.com/photo.png")});
    else if (kind == "text")
        data->setText(file("photo.png", png3000x2000()));
    else if (kind == "image")
        data->setImageData(QImage(30, 20, QImage::Format_RGB32));
    fillMegapixelGroup();
    const State before = snapshot(win);

    QVERIFY(!dragAndDrop(static_cast<QWidget *>(win), data.get(), win->rect().center()));
    forceDrop(win, data.get());
    QCOMPARE(changes(before, snapshot(win)), QStringList());
}

// A drop lands wherever the person lets go, over a field, a list or a label too, and still
// reaches the window. Drags from other programs offer the file's path as text as well.
void TestDrop::dropOverControls() {
    const QString path = file("photo.png", png3000x2000());
    win->MuutaSuureksi();
    QStringList tested;
    for (const int page : {0, 1}) {
        for (const ZuzivuvWin::RegisteredControl &c : win->controls()) {
            showPage(page);
            QWidget *over = c.widget;
            if (!over->isVisible())
                continue;
            const QPoint at = over->mapTo(win, over->rect().center());
            QWidget *hit = win->childAt(at);
            if (hit != over && !over->isAncestorOf(hit))
                continue; // covered by another control
            win->pikselia(1)->setText("640");
            const State before = snapshot(win);
            auto data = std::make_unique<QMimeData>();
            data->setUrls({QUrl::fromLocalFile(path)});
            data->setText(path);
            QVERIFY2(dragAndDrop(win->windowHandle(), data.get(), at), qPrintable(c.name));
            tested << c.name;
            QVERIFY2(win->pikselia(1)->text() == QStringLiteral("3000"), qPrintable(c.name));
            for (const QString &key : changes(before, snapshot(win)))
                QVERIFY2(megapixelGroup.contains(key) || imageSize.contains(key) || followers.contains(key),
                         qPrintable(key + " changed by a drop over " + c.name));
        }
    }
    for (const char *name :
         {"cma", "cmd", "Suursuhde", "pikselia", "cme", "cmf", "skandpi", "lpi", "savymaara"})
        QVERIFY2(tested.contains(QLatin1String(name)), name);
}

// The drop ends with the print size at the image resolution and the document size of the image,
// in the unit chosen; without a resolution the print size is emptied.
void TestDrop::printSizesAfterDrop() {
    const QString path = file("photo.png", png3000x2000());
    QVERIFY(win->bmm()->isChecked());
    QVERIFY(win->bharmaa()->isChecked());
    win->skandpi()->setText("300");
    drop({path});
    QCOMPARE(win->cme()->text(), QStringLiteral("254"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("169.33"));
    QCOMPARE(win->dokkoko()->text(), QStringLiteral("5.7"));

    // In centimetres.
    win->bcm()->setChecked(true);
    drop({file("other.psd", fixtures::psd(1, 1500, 1000))});
    QCOMPARE(win->cme()->text(), QStringLiteral("12.7"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("8.467"));

    // Without a resolution the print size is emptied.
    showPage(0);
    win->skandpi()->setText(QString());
    drop({path});
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3000"));
    QCOMPARE(win->cme()->text(), QString());
    QCOMPARE(win->cmf()->text(), QString());
}

// The drop chooses "Digital Originals" as a click on that segment does, so the image resolution
// can be typed afterwards.
void TestDrop::segmentChoiceAfterDrop() {
    QVERIFY(win->skandpi()->isReadOnly());
    drop({file("photo.png", png3000x2000())});
    QCOMPARE(win->pageShown(), 1);
    QVERIFY(!win->skandpi()->isReadOnly());
}

// The focus token still names the print-width field the user typed in: the print size that the
// drop computes does not turn back into pixels (3002 px at 999 ppi is 216.4 pt, which would give
// 3003 px).
void TestDrop::dropAfterTypingAPrintSize() {
    win->SegmentedControl1_Action(win->SegmentedControl1(), 1);
    win->bpt()->setChecked(true);
    win->skandpi()->setText("999");
    win->cme()->setFocus();
    QTest::keyClicks(win->cme(), "72");
    QCOMPARE(win->missafocus, QStringLiteral("cme"));
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("999"));

    drop({file("photo.png", fixtures::qtImage("png", QSize(3002, 2001)))});
    QCOMPARE(win->pikselia(1)->text(), QStringLiteral("3002"));
    QCOMPARE(win->pikselib(1)->text(), QStringLiteral("2001"));
    QCOMPARE(win->cme()->text(), QStringLiteral("216.4"));
    QCOMPARE(win->cmf()->text(), QStringLiteral("144.2"));
}

QTEST_MAIN(TestDrop)
#include "tst_drop.moc"
