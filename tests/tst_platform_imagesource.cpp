/*
 * Checks ImageSource, which takes an image file by path or an open QIODevice, accepts only some
 * file names, and reads just enough of a PNG, JPEG, GIF, TIFF or PSD header to count the images
 * and give each one's pixel size. Test data are built by the fixtures and by the helpers here,
 * then either written to a temporary folder or wrapped in a QBuffer. Each check compares isOpen,
 * count, lastProperties and propertiesAtIndex, and also reads(), the number of reads the source
 * made, against a limit, so that crafted files are shown to cost bounded work. Sizes found in
 * files that Qt itself writes are compared with what QImageReader reports.
 */
#include <QtTest>

#include "platform/ImageHeaders.h"
#include "platform/ImageSource.h"
#include "support/imagefixtures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using platform::ImageProperties;
using platform::ImageSource;
namespace ih = platform::imageheaders;

namespace {

QByteArray pngBytes(QSize size) {
    return fixtures::qtImage("png", size);
}

// Keeps only the first keep bytes, so a file can be cut in the middle of a structure.
QByteArray truncated(const QByteArray &bytes, qsizetype keep) {
    return bytes.left(keep);
}

// Appends the value with its most significant byte first; for example 13 becomes 00 00 00 0D.
void putBigEndian(QByteArray &out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

// A PNG whose header fields are given one by one (the chunk's checksum is not checked).
QByteArray pngHeader(quint32 width, quint32 height, quint8 depth = 8, quint8 colour = 2,
                     quint32 length = 13) {
    // The layout is the 8-byte signature, the chunk length, "IHDR", width, height, depth, colour
    // type, three zero bytes and a zero checksum: 8 + 4 + 4 + 4 + 4 + 1 + 1 + 3 + 4 = 33 bytes in
    // all.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    // The length is normally 13; the wrong-length row passes 14 to make a header chunk that has to
    // be refused.
    putBigEndian(out, length);
    out.append("IHDR");
    putBigEndian(out, width);
    putBigEndian(out, height);
    out.append(char(depth)).append(char(colour)).append(QByteArray(3, '\0'));
    out.append(QByteArray(4, '\0')); // checksum
    return out;
}

// Text chunks that inflate to half a gigabyte: reading the metadata in full would cost seconds.
QByteArray withTextBomb(const QByteArray &png) {
    // 8 MiB of zeros compress to very little; qCompress puts a 4-byte length in front of the zlib
    // data, and mid(4) removes it.
    const QByteArray packed = qCompress(QByteArray(8 << 20, '\0'), 9).mid(4); // the zlib stream alone
    // The keyword "Comment" ends with a null byte, and the second null byte is the compression
    // method, followed by the packed text.
    const QByteArray body = QByteArray("Comment\0\0", 9) + packed;
    QByteArray chunk;
    putBigEndian(chunk, quint32(body.size()));
    chunk += "zTXt" + body + QByteArray(4, '\0');
    QByteArray out = png;
    // 64 chunks of 8 MiB each inflate to 512 MiB, the half gigabyte the comment above refers to.
    for (int i = 0; i < 64; ++i)
        out.insert(33, chunk); // after the header chunk
    return out;
}

} // namespace

// Data-driven tests of ImageSource; the rows that need real files share one temporary folder for
// the lifetime of the test object.
class TestImageSource : public QObject {
    Q_OBJECT
private slots:
    void acceptedNames_data();
    void acceptedNames();
    void measuresFiles_data();
    void measuresFiles();
    void agreesWithQtOnQtWrittenFiles_data();
    void agreesWithQtOnQtWrittenFiles();
    void refusesWhatIsNoRegularFile();
    void measuresHugeFileFromItsHeader();
    void boundedWorkOnCraftedFiles_data();
    void boundedWorkOnCraftedFiles();
    void spreadChainsWithinTheBudget_data();
    void spreadChainsWithinTheBudget();
    void readsFromMemory();
    void propertiesOutOfRange();

private:
    QTemporaryDir m_dir;
};

// The accepted extensions are jpg, tif, tiff, png, gif and psd in any case, and only the part
// after the last point counts; a name that is only an extension, or a path that ends in a slash,
// is refused.
void TestImageSource::acceptedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("jpg") << "a.jpg" << true;
    QTest::newRow("tif") << "a.tif" << true;
    QTest::newRow("tiff") << "a.tiff" << true;
    QTest::newRow("png") << "a.png" << true;
    QTest::newRow("gif") << "a.gif" << true;
    QTest::newRow("psd") << "a.psd" << true;
    QTest::newRow("upper case") << "A.JPG" << true;
    QTest::newRow("mixed case") << "scan.TiFf" << true;
    QTest::newRow("path with points") << "/x.y/z.Psd" << true;
    QTest::newRow("folder with an image name") << "/x.png/" << false;
    QTest::newRow("jpeg is not in the set") << "a.jpeg" << false;
    QTest::newRow("psb is not in the set") << "a.psb" << false;
    QTest::newRow("text") << "a.txt" << false;
    QTest::newRow("extension only") << ".png" << false;
    QTest::newRow("no point") << "apng" << false;
    QTest::newRow("extension inside") << "a.png.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestImageSource::acceptedNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(ImageSource::acceptsFileName(name), accepted);
    if (!name.isEmpty()) {
        // A local file URL is judged like the name itself, while an https URL is refused whatever
        // its name.
        QCOMPARE(ImageSource::acceptsUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/") + name)), accepted);
        QVERIFY(!ImageSource::acceptsUrl(QUrl(QStringLiteral("https://example.org/") + name)));
    }
}

void TestImageSource::measuresFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("count");
    // An empty size means no image has a size; maxReads caps source.reads() for the row.
    QTest::addColumn<QSize>("last"); // the size that decides; empty when none
    // The reads the file takes: a reader that reads a header twice, or a structure again that its
    // first read took in, fails the row.
    QTest::addColumn<int>("maxReads");

    using fixtures::TiffPage;
    const QByteArray png = pngBytes(QSize(300, 200));
    const QByteArray jpeg = fixtures::qtImage("jpeg", QSize(64, 48));

    // The PNG header can be found within two reads; the JPEG rows allow three.
    QTest::newRow("png") << "a.png" << png << true << 1 << QSize(300, 200) << 2;
    QTest::newRow("jpeg") << "a.jpg" << jpeg << true << 1 << QSize(64, 48) << 3;
    // 0x7fffffff, the largest signed 32-bit value, is still accepted; 0x80000000 in the "png too
    // wide" row is refused.
    QTest::newRow("png claiming the largest size")
        << "a.png" << pngHeader(0x7fffffff, 1) << true << 1 << QSize(0x7fffffff, 1) << 2;
    // 512 MiB of inflating text still costs only two reads, because nothing after the header is
    // read.
    QTest::newRow("png with inflating text chunks")
        << "a.png" << withTextBomb(png) << true << 1 << QSize(300, 200) << 2;
    QTest::newRow("progressive jpeg")
        << "a.jpg" << fixtures::jpegSegments({{0xe0, "JFIF"}, {0xc2, fixtures::jpegFrame(QSize(4000, 3000))}})
        << true << 1 << QSize(4000, 3000) << 3;
    // 2,000 segments of 1,000 bytes lie before the frame, and walking them is allowed up to 403
    // reads.
    QTest::newRow("jpeg with many segments before its frame")
        << "a.jpg"
        << fixtures::jpegSegments(
               QList<QPair<quint8, QByteArray>>(2000, {quint8(0xe1), QByteArray(1000, 'x')}) +
               QList<QPair<quint8, QByteArray>>{{0xc0, fixtures::jpegFrame(QSize(640, 480))}})
        << true << 1 << QSize(640, 480) << 403;
    QTest::newRow("jpeg with fill bytes")
        << "a.jpg"
        << fixtures::jpegSegments({{0xc1, fixtures::jpegFrame(QSize(9, 8))}}).insert(2, "\xff\xff\xff")
        << true << 1 << QSize(9, 8) << 3;
    QTest::newRow("gif") << "a.gif" << fixtures::gif(QSize(40, 30)) << true << 1 << QSize(40, 30) << 3;
    // Every frame of a GIF has the screen's size, so one image stands for them all.
    QTest::newRow("animated gif") << "a.gif" << fixtures::gif(QSize(40, 30), 3) << true << 1 << QSize(40, 30)
                                  << 3;
    QTest::newRow("gif frames smaller than the screen")
        << "a.gif" << fixtures::gif(QSize(40, 30), 2, QSize(4, 3)) << true << 1 << QSize(40, 30) << 3;
    // The logical screen is 0 by 0, so the size comes from the first frame, 25 by 15.
    QTest::newRow("gif screen without size takes the first frame's")
        << "a.gif" << fixtures::gif(QSize(0, 0), 2, QSize(25, 15)) << true << 1 << QSize(25, 15) << 3;
    QTest::newRow("gif of many frames")
        << "a.gif" << fixtures::gif(QSize(2, 2), 1500) << true << 1 << QSize(2, 2) << 3;
    // 70 bytes still hold the whole first frame, so the file opens; the row cut at 32 bytes does
    // not.
    QTest::newRow("gif cut in its second frame")
        << "a.gif" << truncated(fixtures::gif(QSize(40, 30), 2), 70) << true << 1 << QSize(40, 30) << 3;
    QTest::newRow("gif cut in its first frame")
        << "a.gif" << truncated(fixtures::gif(QSize(40, 30), 2), 32) << false << 0 << QSize() << 3;
    QTest::newRow("qt tiff") << "a.tif" << fixtures::qtImage("tiff", QSize(120, 90)) << true << 1
                             << QSize(120, 90) << 3;
    // The second page is smaller than the first, but it is the last one, so 640 by 480 decides.
    QTest::newRow("two-page tiff, last wins")
        << "a.tiff" << fixtures::tiff({{3000, 2000}, {640, 480}}) << true << 2 << QSize(640, 480) << 3;
    QTest::newRow("big-endian tiff with short values")
        << "a.tif" << fixtures::tiff({{TiffPage{700, 500, true}}}, {.bigEndian = true}) << true << 1
        << QSize(700, 500) << 3;
    QTest::newRow("bigtiff") << "a.tif" << fixtures::tiff({{5000, 4000}, {4000, 5000}}, {.bigTiff = true})
                             << true << 2 << QSize(4000, 5000) << 4;
    QTest::newRow("big-endian bigtiff")
        << "a.tif" << fixtures::tiff({{TiffPage{12, 34, true}}}, {.bigEndian = true, .bigTiff = true}) << true
        << 1 << QSize(12, 34) << 4;
    // The second directory points back to the first one; the walk stops there and counts two
    // pages.
    QTest::newRow("tiff chain looping back")
        << "a.tif" << fixtures::tiff({{10, 20}, {30, 40}}, {.loopTo = 0}) << true << 2 << QSize(30, 40) << 3;
    // The second page has no width, so the last size found is the first page's 10 by 20.
    QTest::newRow("tiff page without size keeps the earlier one")
        << "a.tif" << fixtures::tiff({{10, 20}, {TiffPage{std::nullopt, 40}}}) << true << 2 << QSize(10, 20)
        << 3;
    QTest::newRow("tiff without any size")
        << "a.tif" << fixtures::tiff({{TiffPage{std::nullopt, std::nullopt}}}) << true << 1 << QSize() << 3;
    // A chain cut short ends at its last whole page, which decides; libtiff counts the pages so too.
    const QByteArray threePages = fixtures::tiff({{3000, 2000}, {640, 480}, {1200, 900}});
    const qsizetype thirdDirectory = 8 + 2 * 66; // after the header and two directories of 5 entries
    // The cut falls exactly where the third directory would start, so two whole pages remain and
    // the second decides.
    QTest::newRow("three-page tiff cut before its third directory")
        << "a.tif" << truncated(threePages, thirdDirectory) << true << 2 << QSize(640, 480) << 3;
    QTest::newRow("three-page tiff cut inside its third directory")
        << "a.tif" << truncated(threePages, thirdDirectory + 30) << true << 2 << QSize(640, 480) << 3;
    // The file opens, but a width of 0 gives no size at all.
    QTest::newRow("tiff of width 0") << "a.tif" << fixtures::tiff({{0, 20}}) << true << 1 << QSize() << 3;
    QTest::newRow("psd") << "a.psd" << fixtures::psd(1, 3000, 2000) << true << 1 << QSize(3000, 2000) << 2;
    // Version 2 allows 250,000 pixels, far more than the 30,000 at which version 1 stops (see the
    // 30,001 row).
    QTest::newRow("psb, large format")
        << "a.psd" << fixtures::psd(2, 250000, 120000) << true << 1 << QSize(250000, 120000) << 2;
    QTest::newRow("psd height before width")
        << "a.psd" << fixtures::psd(1, 1, 29999) << true << 1 << QSize(1, 29999) << 2;
    // 26 bytes of header are enough to give the size; the row cut at 25 bytes is not opened.
    QTest::newRow("psd header alone")
        << "a.psd" << fixtures::psd(1, 8, 9).left(26) << true << 1 << QSize(8, 9) << 2;

    // The content decides the format; the name only has to be accepted.
    QTest::newRow("png named jpg") << "a.jpg" << png << true << 1 << QSize(300, 200) << 2;
    QTest::newRow("psd named PNG") << "B.PNG" << fixtures::psd(1, 5, 6) << true << 1 << QSize(5, 6) << 2;
    QTest::newRow("upper-case extension")
        << "A.TIF" << fixtures::tiff({{7, 8}}) << true << 1 << QSize(7, 8) << 3;

    // Names outside the set are not read at all.
    QTest::newRow("png named txt") << "a.txt" << png << false << 0 << QSize() << 0;
    QTest::newRow("png named jpeg") << "a.jpeg" << png << false << 0 << QSize() << 0;

    // Broken files are not opened.
    QTest::newRow("empty") << "a.png" << QByteArray() << false << 0 << QSize() << 1;
    QTest::newRow("junk") << "a.jpg" << QByteArray("this is no picture at all\n") << false << 0 << QSize()
                          << 1;
    QTest::newRow("zero bytes") << "a.tif" << QByteArray(4096, '\0') << false << 0 << QSize() << 1;
    QTest::newRow("png signature only") << "a.png" << truncated(png, 8) << false << 0 << QSize() << 2;
    QTest::newRow("png cut in its header") << "a.png" << truncated(png, 20) << false << 0 << QSize() << 2;
    QTest::newRow("jpeg start only") << "a.jpg" << truncated(jpeg, 4) << false << 0 << QSize() << 3;
    QTest::newRow("jpeg scan before any frame")
        << "a.jpg" << fixtures::jpegSegments({{0xda, "scan"}, {0xc0, fixtures::jpegFrame(QSize(9, 8))}})
        << false << 0 << QSize() << 3;
    QTest::newRow("jpeg height given later")
        << "a.jpg" << fixtures::jpegSegments({{0xc0, fixtures::jpegFrame(QSize(9, 0))}}) << false << 0
        << QSize() << 3;
    QTest::newRow("jpeg with endless segments")
        << "a.jpg" << fixtures::jpegSegments(QList<QPair<quint8, QByteArray>>(5000, {quint8(0xfe), "note"}))
        << false << 0 << QSize() << 12;
    QTest::newRow("jpeg segment running past the end")
        << "a.jpg" << truncated(fixtures::jpegSegments({{0xc0, fixtures::jpegFrame(QSize(9, 8))}}), 8)
        << false << 0 << QSize() << 3;
    QTest::newRow("png header chunk of wrong length")
        << "a.png" << pngHeader(10, 10, 8, 2, 14) << false << 0 << QSize() << 2;
    QTest::newRow("png of width 0") << "a.png" << pngHeader(0, 10) << false << 0 << QSize() << 2;
    QTest::newRow("png too wide") << "a.png" << pngHeader(0x80000000, 10) << false << 0 << QSize() << 2;
    QTest::newRow("png of depth 3") << "a.png" << pngHeader(10, 10, 3) << false << 0 << QSize() << 2;
    QTest::newRow("png of colour type 5") << "a.png" << pngHeader(10, 10, 8, 5) << false << 0 << QSize() << 2;
    // The cut header is followed by the GIF trailer ';', so the file ends with no frame.
    QTest::newRow("gif without frames")
        << "a.gif" << truncated(fixtures::gif(QSize(4, 4)), 19) + ';' << false << 0 << QSize() << 3;
    QTest::newRow("gif cut in its header")
        << "a.gif" << truncated(fixtures::gif(QSize(4, 4)), 9) << false << 0 << QSize() << 2;
    QTest::newRow("tiff header only")
        << "a.tif" << QByteArray("II*\0\x08\0\0\0", 8) << false << 0 << QSize() << 2;
    QTest::newRow("tiff directory beyond the end")
        << "a.tif" << QByteArray("MM\0*\x7f\xff\xff\xff", 8) << false << 0 << QSize() << 2;
    QTest::newRow("tiff without directory")
        << "a.tif" << QByteArray("II*\0\0\0\0\0", 8) << false << 0 << QSize() << 2;
    QTest::newRow("tiff cut in its directory")
        << "a.tif" << truncated(fixtures::tiff({{10, 20}}), 20) << false << 0 << QSize() << 3;
    QTest::newRow("bigtiff with bad offset size")
        << "a.tif" << QByteArray("II+\0\x04\0\0\0\x10\0\0\0\0\0\0\0", 16) << false << 0 << QSize() << 3;
    QTest::newRow("psd cut in its header")
        << "a.psd" << fixtures::psd(1, 8, 9).left(25) << false << 0 << QSize() << 2;
    // Versions other than 1 and 2 are refused even when the rest of the header is valid.
    QTest::newRow("psd version 3") << "a.psd" << fixtures::psd(3, 8, 9) << false << 0 << QSize() << 2;
    QTest::newRow("psd of width 0") << "a.psd" << fixtures::psd(1, 0, 9) << false << 0 << QSize() << 2;
    QTest::newRow("psd too wide for version 1")
        << "a.psd" << fixtures::psd(1, 30001, 9) << false << 0 << QSize() << 2;
    QTest::newRow("psb too wide") << "a.psd" << fixtures::psd(2, 300001, 9) << false << 0 << QSize() << 2;
    QTest::newRow("psd without channels")
        << "a.psd" << fixtures::psd(1, 8, 9, 0) << false << 0 << QSize() << 2;
    // The arguments after width and height set the channel count, the depth and the colour mode,
    // and each of these rows makes one of them invalid.
    QTest::newRow("psd of depth 7") << "a.psd" << fixtures::psd(1, 8, 9, 3, 7) << false << 0 << QSize() << 2;
    QTest::newRow("psd of unknown mode")
        << "a.psd" << fixtures::psd(1, 8, 9, 3, 8, 12) << false << 0 << QSize() << 2;
}

void TestImageSource::measuresFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opened);
    QFETCH(int, count);
    QFETCH(QSize, last);
    QFETCH(int, maxReads);
    QVERIFY(m_dir.isValid());
    // Null bytes are allowed only for rows named a.png, which covers the empty row.
    QVERIFY(!bytes.isNull() || name == QLatin1String("a.png"));
    // Each row gets its own subfolder named after its data tag, so rows with the same file name do
    // not overwrite each other in the shared folder.
    const QString path =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u'/' + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(fixtures::writeFile(path, bytes));

    const ImageSource source(path);
    QCOMPARE(source.isOpen(), opened);
    QCOMPARE(source.count(), count);
    // On failure the message shows the actual number of reads.
    QVERIFY2(source.reads() <= std::uint64_t(maxReads), QByteArray::number(source.reads()));
    const auto decided = source.lastProperties();
    if (last.isEmpty()) {
        QVERIFY(!decided);
    } else {
        QVERIFY(decided);
        QCOMPARE(decided->pixelWidth, quint32(last.width()));
        QCOMPARE(decided->pixelHeight, quint32(last.height()));
        // The last image that reports a size is the one that decides.
        for (int i = count - 1; i >= 0; --i) {
            if (const auto props = source.propertiesAtIndex(i)) {
                QCOMPARE(*props, *decided);
                break;
            }
        }
    }
}

void TestImageSource::agreesWithQtOnQtWrittenFiles_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // Nine rows: each format at 1x1, 17x3 and the thin 1000x1.
    for (const char *format : {"png", "jpeg", "tiff"}) {
        for (const QSize size : {QSize(1, 1), QSize(17, 3), QSize(1000, 1)}) {
            QTest::addRow("%s %dx%d", format, size.width(), size.height())
                << QByteArray(format) << fixtures::qtImage(format, size) << size;
        }
    }
    // Other pixel formats lead Qt to other kinds of PNG, JPEG and TIFF.
    const QSize size(33, 21);
    for (const QImage::Format pixels :
         {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
          QImage::Format_ARGB32, QImage::Format_RGBA64}) {
        QImage image(size, pixels);
        // Mono and Indexed8 images need a colour table before they are filled; fill(0) then picks
        // entry 0 everywhere.
        if (pixels == QImage::Format_Mono || pixels == QImage::Format_Indexed8)
            image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(0);
        for (const char *format : {"png", "jpeg", "tiff"}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            // Asks for a progressive scan only in the ARGB32 rows, so the JPEG of those rows is
            // written progressively.
            writer.setProgressiveScanWrite(pixels == QImage::Format_ARGB32);
            QVERIFY(writer.write(image));
            // The rows are named after the enum's integer value.
            QTest::addRow("%s of pixel format %d", format, int(pixels))
                << QByteArray(format) << bytes << size;
        }
    }
    // A two-frame GIF from the fixtures, since Qt does not write GIF files.
    QTest::addRow("gif") << QByteArray("gif") << fixtures::gif(QSize(31, 7), 2) << QSize(31, 7);
}

void TestImageSource::agreesWithQtOnQtWrittenFiles() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // ImageSource reads from the buffer first; seek(0) below rewinds it for QImageReader.
    const ImageSource source = ImageSource::fromDevice(buffer);
    QVERIFY(source.isOpen());
    const auto props = source.lastProperties();
    QVERIFY(props);
    QCOMPARE(QSize(int(props->pixelWidth), int(props->pixelHeight)), size);
    QImageReader reader(QString(), format);
    buffer.seek(0);
    reader.setDevice(&buffer);
    QCOMPARE(reader.size(), size);
}

void TestImageSource::refusesWhatIsNoRegularFile() {
    QVERIFY(m_dir.isValid());
    // A folder whose name looks like an image.
    const QString folder = m_dir.filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!ImageSource(folder).isOpen());
    // A file that is not there.
    QVERIFY(!ImageSource(m_dir.filePath(QStringLiteral("missing.psd"))).isOpen());
    // An empty path is refused just like a missing file.
    QVERIFY(!ImageSource(QString()).isOpen());
#if defined(Q_OS_UNIX)
    // A FIFO with no writer: opening it must not wait for one.
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.tif"));
    // mkfifo returns 0 on success; a plain open for reading of a FIFO with no writer blocks, so a
    // hang here means the source waited.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!ImageSource(fifo).isOpen());
    // A device.
    QVERIFY(!ImageSource(QStringLiteral("/dev/zero")).isOpen());
    // A link to a real image is followed; a dangling one is not opened.
    const QString real = m_dir.filePath(QStringLiteral("real.psd"));
    QVERIFY(fixtures::writeFile(real, fixtures::psd(1, 30, 40)));
    const QString link = m_dir.filePath(QStringLiteral("link.psd"));
    QVERIFY(QFile::link(real, link));
    // The link leads to the 30 by 40 PSD, so its size is found through the link.
    QCOMPARE(ImageSource(link).lastProperties(), (ImageProperties{30, 40}));
    const QString dangling = m_dir.filePath(QStringLiteral("dangling.psd"));
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("gone.psd")), dangling));
    QVERIFY(!ImageSource(dangling).isOpen());
#endif
}

void TestImageSource::measuresHugeFileFromItsHeader() {
    // Sparse files of several gigabytes: only the header is read, so this takes no time and no memory.
    QVERIFY(m_dir.isValid());
    // 3 GiB is 3 << 30 bytes, more than a 32-bit offset can hold; resize extends the written
    // header with a tail that is never read.
    const qint64 hugeSize = qint64(3) << 30;
    struct Case {
        QString name;
        QByteArray header;
        QSize size;
    };
    const QList<Case> cases{
        {QStringLiteral("huge.psd"), fixtures::psd(2, 280000, 290000), QSize(280000, 290000)},
        {QStringLiteral("huge.tif"), fixtures::tiff({{60000, 50000}}), QSize(60000, 50000)},
    };
    for (const Case &c : cases) {
        const QString path = m_dir.filePath(c.name);
        QVERIFY(fixtures::writeFile(path, c.header));
        QFile file(path);
        QVERIFY(file.resize(hugeSize));
        const ImageSource source(path);
        QVERIFY2(source.isOpen(), qPrintable(c.name));
        QCOMPARE(source.lastProperties(),
                 (ImageProperties{quint32(c.size.width()), quint32(c.size.height())}));
        // Each huge file is removed before the next one is made, so they do not pile up in the
        // temporary folder.
        QVERIFY(QFile::remove(path));
    }
}

void TestImageSource::boundedWorkOnCraftedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("last");   // the size that decides; empty when none
    QTest::addColumn<int>("maxReads"); // a little above what the file takes: reads nearby share one

    // Directories whose width tags all need a read outside the directory, and all are refused.
    QTest::newRow("bigtiff of 1,024 wide directories")
        << fixtures::wideTiff(true, 1024, 1024) << 1024 << QSize() << 2080;
    QTest::newRow("tiff of 1,024 wide directories")
        << fixtures::wideTiff(false, 1024, 1024) << 1024 << QSize() << 1040;
    // The last page decides, however many pages there are.
    QTest::newRow("1,024 pages") << fixtures::tiffPages(1024) << 1024 << QSize(1024, 7) << 24;
    QTest::newRow("1,025 pages") << fixtures::tiffPages(1025) << 1025 << QSize(1025, 7) << 24;
    QTest::newRow("100,000 pages") << fixtures::tiffPages(100000) << 100000 << QSize(100000, 7) << 2000;
    QTest::newRow("bigtiff of 100,000 pages")
        << fixtures::tiffPages(100000, {.bigTiff = true}) << 100000 << QSize(100000, 7) << 4050;
    // 131,072 pages is the longest chain that is still followed to its end; one page more gives
    // count 0 and no size.
    QTest::newRow("131,072 pages") << fixtures::tiffPages(131072) << 131072 << QSize(131072, 7) << 2600;
    // A chain longer than that is not followed to its end, so nothing tells which page is the last.
    QTest::newRow("131,073 pages") << fixtures::tiffPages(131073) << 0 << QSize() << 2600;
    // A chain that comes back to a page ends before it.
    QTest::newRow("loop of 1 page") << fixtures::tiffPages(1, {.loopTo = 0}) << 1 << QSize(1, 7) << 3;
    QTest::newRow("loop of 2 pages") << fixtures::tiffPages(2, {.loopTo = 0}) << 2 << QSize(2, 7) << 3;
    QTest::newRow("loop of 3,000 pages")
        << fixtures::tiffPages(3000, {.loopTo = 0}) << 3000 << QSize(3000, 7) << 64;
    // The loop leads back to page 1500 of a big-endian file and still ends with 3,000 pages
    // counted.
    QTest::newRow("loop into the middle of 3,000 pages")
        << fixtures::tiffPages(3000, {.bigEndian = true, .loopTo = 1500}) << 3000 << QSize(3000, 7) << 64;
    // Walks through blocks and segments.
    QTest::newRow("gif of 64 MB in one-byte blocks")
        << fixtures::gifOfTinyBlocks(QSize(640, 480), qint64(64) << 20) << 1 << QSize(640, 480) << 3;
    // 4,000 empty segments or 100,000 fill bytes before the frame are still walked, but 70,000
    // segments or 2 MiB of fill bytes are not, and those files give no size.
    QTest::newRow("jpeg of 4,000 empty segments")
        << fixtures::jpegBeforeFrame(QSize(640, 480), 4000, 0) << 1 << QSize(640, 480) << 6;
    QTest::newRow("jpeg of 100 KB fill bytes")
        << fixtures::jpegBeforeFrame(QSize(640, 480), 0, 100000) << 1 << QSize(640, 480) << 28;
    QTest::newRow("jpeg of 70,000 empty segments")
        << fixtures::jpegBeforeFrame(QSize(640, 480), 70000, 0) << 0 << QSize() << 68;
    QTest::newRow("jpeg of 2 MB fill bytes")
        << fixtures::jpegBeforeFrame(QSize(640, 480), 0, 2 << 20) << 0 << QSize() << 264;
}

void TestImageSource::boundedWorkOnCraftedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QSize, last);
    QFETCH(int, maxReads);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImageSource source = ImageSource::fromDevice(buffer);
    QCOMPARE(source.count(), count);
    QVERIFY2(source.reads() <= std::uint64_t(maxReads), QByteArray::number(source.reads()));
    const auto decided = source.lastProperties();
    QCOMPARE(decided.has_value(), !last.isEmpty());
    if (decided) {
        QCOMPARE(*decided, (ImageProperties{quint32(last.width()), quint32(last.height())}));
        // The deciding size must be the last index's, count - 1.
        QCOMPARE(source.propertiesAtIndex(count - 1), decided);
    }
}

// The read budget ih::kReadBudget caps the walk: with about one read per page, 5,000 pages fit and
// 20,000 do not; with sizes stored apart, about two reads per page, 4,000 pages (about 8,000
// reads) fit and 6,000 (about 12,000) do not.
void TestImageSource::spreadChainsWithinTheBudget_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("sizesApart");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("maxReads"); // 0 where the budget stops the walk, which then takes it whole

    // Directories 8 KiB apart share no read: each page costs one, and one more when its sizes are
    // stored apart from it. A walk that the budget stops is not measured at all: the last page it
    // read is not the file's last.
    QTest::newRow("5,000 pages") << 5000 << false << true << 5010;
    QTest::newRow("20,000 pages") << 20000 << false << false << 0;
    QTest::newRow("4,000 pages, sizes apart") << 4000 << true << true << 8010;
    QTest::newRow("6,000 pages, sizes apart") << 6000 << true << false << 0;
}

void TestImageSource::spreadChainsWithinTheBudget() {
    QFETCH(int, pages);
    QFETCH(bool, sizesApart);
    QFETCH(bool, opened);
    QFETCH(int, maxReads);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("spread.tif"));
    // 8192 is the distance in bytes between directories, the 8 KiB at which no two pages share a
    // read.
    QVERIFY(fixtures::writeSpreadTiff(path, pages, 8192, sizesApart));
    const ImageSource source(path);
    QCOMPARE(source.isOpen(), opened);
    if (maxReads > 0)
        QVERIFY2(source.reads() <= std::uint64_t(maxReads), QByteArray::number(source.reads()));
    else
        QCOMPARE(source.reads(), ih::kReadBudget);
    if (opened) {
        QCOMPARE(source.count(), pages);
        // The fixture gives page n a size of n by 7, so the last page is pages by 7.
        QCOMPARE(source.lastProperties(), (ImageProperties{quint32(pages), 7}));
    } else {
        QCOMPARE(source.count(), 0);
        QVERIFY(!source.lastProperties());
    }
    QVERIFY(QFile::remove(path));
}

void TestImageSource::readsFromMemory() {
    QByteArray bytes = fixtures::tiff({{1, 2}, {3, 4}, {5, 6}});
    QBuffer buffer(&bytes);
    // A device that has not been opened gives a closed source.
    QVERIFY(!ImageSource::fromDevice(buffer).isOpen()); // a closed device
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImageSource source = ImageSource::fromDevice(buffer);
    QCOMPARE(source.count(), 3);
    QCOMPARE(source.propertiesAtIndex(0), (ImageProperties{1, 2}));
    QCOMPARE(source.propertiesAtIndex(1), (ImageProperties{3, 4}));
    QCOMPARE(source.propertiesAtIndex(2), (ImageProperties{5, 6}));
}

void TestImageSource::propertiesOutOfRange() {
    // A default-constructed source is closed, with count 0 and no properties at any index.
    const ImageSource closed;
    QVERIFY(!closed.isOpen());
    QCOMPARE(closed.count(), 0);
    QVERIFY(!closed.propertiesAtIndex(0));
    QVERIFY(!closed.lastProperties());
    QByteArray bytes = fixtures::psd(1, 10, 10);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const ImageSource source = ImageSource::fromDevice(buffer);
    QVERIFY(source.propertiesAtIndex(0));
    // Indices below 0 and at or past count give no properties.
    QVERIFY(!source.propertiesAtIndex(-1));
    QVERIFY(!source.propertiesAtIndex(1));
}

QTEST_MAIN(TestImageSource)
#include "tst_platform_imagesource.moc"
