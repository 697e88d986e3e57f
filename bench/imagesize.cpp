// Measures image files as the image drop reads them.
//
//   bench_imagesize FILE...   prints each file's pixel size (that of its last image) and image count
//   bench_imagesize           makes small and very large files of every accepted format, and files
//                             crafted to be costly to measure, in a temporary folder and prints, for
//                             each, the time, the reads of the file (in brackets) and the peak memory
//                             of measuring it
//
// Each measurement runs in a child process of its own, so its peak memory (ru_maxrss) is its own.

#include "platform/ImageSource.h"
#include "support/imagefixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Appends the low `bytes` bytes of `value`, most significant first when `bigEndian`, else least
// significant first: value 0x0102 with 2 bytes gives 01 02 big-endian and 02 01 little-endian.
// Higher bytes of `value` are dropped.
void put(QByteArray &out, quint64 value, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

// Table-driven CRC-32 as PNG chunks carry it. Callers pass the chunk type and data, never the
// length field in front of them.
quint32 crc32(const QByteArray &bytes) {
    // The 256-entry table is built once, on the first call, and kept for every later call.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts all ones and is inverted again on return, so an empty input gives 0.
    quint32 c = 0xffffffffu;
    for (const char ch : bytes)
        c = table[(c ^ static_cast<quint8>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// A PNG whose header claims `size`, followed by one image-data chunk of `dataBytes` (left sparse).
QByteArray pngHead(QSize size, quint32 dataBytes) {
    // The 8-byte PNG signature. The explicit length keeps its NUL-free bytes exact rather than
    // relying on the literal's terminator.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    put(ihdr, quint64(size.width()), 4, true);
    put(ihdr, quint64(size.height()), 4, true);
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, deflate, no filter, no interlace
    // The header chunk's data length is 13: two 4-byte sizes and the five single bytes above.
    put(out, 13, 4, true);
    out += ihdr;
    // The CRC covers "IHDR" and its data but not the length, which is why `ihdr` is built apart
    // from `out`.
    put(out, crc32(ihdr), 4, true);
    // The image-data chunk only claims `dataBytes`. Nothing of it is written here; the caller's
    // sparse resize supplies the rest. The whole head is 41 bytes.
    put(out, dataBytes, 4, true);
    out += "IDAT";
    return out;
}

// A JPEG written by Qt whose frame header is changed to claim `size`; the end marker is dropped
// so that the caller can append the entropy-coded data's stand-in and the marker itself.
QByteArray jpegHead(QSize size) {
    QByteArray jpeg = fixtures::qtImage("jpeg", QSize(16, 16));
    // Returns an empty array when the encoder's output has no such marker, and writeSparse then
    // writes an empty head.
    const qsizetype sof = jpeg.indexOf("\xff\xc0");
    if (sof < 0)
        return {};
    QByteArray dims;
    put(dims, quint64(size.height()), 2, true);
    put(dims, quint64(size.width()), 2, true);
    // Offset 5 skips the marker, the 2-byte segment length and the 1-byte precision. The frame
    // header stores height before width, each in 2 bytes, so sizes above 65535 are cut to their
    // low 16 bits.
    jpeg.replace(sof + 5, 4, dims);
    // Drops the 2-byte end marker so the caller can append it after the hole.
    jpeg.chop(2);
    return jpeg;
}

// Unlike the PNG and TIFF heads, GIF fields are little-endian. Width and height are written twice:
// once for the screen and once for the single frame that follows.
QByteArray gifHead(QSize size) {
    QByteArray out("GIF89a");
    put(out, quint64(size.width()), 2, false);
    put(out, quint64(size.height()), 2, false);
    out.append("\x80\x00\x00", 3);
    // Without the explicit count the literal would end at its first NUL and append nothing.
    out.append("\0\0\0\xff\xff\xff", 6);
    out.append('\x2c');
    put(out, 0, 4, false);
    put(out, quint64(size.width()), 2, false);
    put(out, quint64(size.height()), 2, false);
    out.append('\0');
    out.append('\x08'); // LZW code size; full data sub-blocks follow
    return out;
}

// An uncompressed 8-bit grey TIFF of `size` with one strip per row; the pixel data are left sparse.
QByteArray tiffHead(QSize size, bool bigTiff, quint64 *dataStart) {
    // Kept little-endian, so every field is written least significant byte first.
    const bool be = false;
    QByteArray out = fixtures::tiffHeader(bigTiff, be, bigTiff ? 16 : 8);
    const int off = bigTiff ? 8 : 4;
    const quint64 rows = quint64(size.height());
    const int entryCount = 9;
    // The size of the entry block: the entry count (2 or 8 bytes), 9 entries (12 or 20 bytes each)
    // and the next-IFD offset. The two strip tables are placed right after it, and the pixel data
    // start at the next 4096-byte boundary. For a 300 x 200 classic file with an 8-byte header:
    // ifdSize 114, offsetsAt 122, countsAt 922, and data at 4096.
    const quint64 ifdSize = (bigTiff ? 8 : 2) + quint64(entryCount) * (bigTiff ? 20 : 12) + off;
    const quint64 offsetsAt = quint64(out.size()) + ifdSize;
    const quint64 countsAt = offsetsAt + rows * off;
    *dataStart = (countsAt + rows * off + 4095) / 4096 * 4096;
    // The type used for the two per-row tables: 4-byte values in a classic file, 8-byte values in
    // a BigTIFF.
    const quint16 longType = bigTiff ? 16 : 4;
    struct Entry {
        quint16 tag, type;
        quint64 count, value;
    };
    const Entry entries[entryCount] = {
        {256, 4, 1, quint64(size.width())},
        {257, 4, 1, rows},
        {258, 3, 1, 8},
        {259, 3, 1, 1},
        {262, 3, 1, 1},
        {273, longType, rows, offsetsAt},
        {277, 3, 1, 1},
        {278, 4, 1, 1},
        {279, longType, rows, countsAt},
    };
    put(out, entryCount, bigTiff ? 8 : 2, be);
    for (const Entry &e : entries) {
        put(out, e.tag, 2, be);
        put(out, e.type, 2, be);
        put(out, e.count, off, be);
        QByteArray field;
        // Values of type 3 take 2 bytes. The padding on the next line left-justifies them in the
        // 4- or 8-byte field.
        put(field, e.value, e.type == 3 ? 2 : off, be);
        field.append(QByteArray(off - field.size(), '\0'));
        out += field;
    }
    // A zero next-IFD offset ends the file after one image.
    put(out, 0, off, be);
    // Row r starts at dataStart + r * width, one byte per pixel, and every row's byte count is the
    // width.
    for (quint64 r = 0; r < rows; ++r)
        put(out, *dataStart + r * quint64(size.width()), off, be);
    for (quint64 r = 0; r < rows; ++r)
        put(out, quint64(size.width()), off, be);
    return out;
}

QByteArray psdHead(quint16 version, QSize size) {
    QByteArray out("8BPS");
    put(out, version, 2, true);
    out.append(QByteArray(6, '\0'));
    put(out, 3, 2, true);
    put(out, quint64(size.height()), 4, true);
    put(out, quint64(size.width()), 4, true);
    put(out, 8, 2, true);
    put(out, 3, 2, true);
    put(out, 0, 4, true);
    put(out, 0, 4, true);
    put(out, 0, version == 2 ? 8 : 4, true);
    put(out, 0, 2, true);
    return out;
}

// Writes `head`, then makes the file `total` bytes long (the new part is a hole), then appends `tail`.
bool writeSparse(const QString &path, const QByteArray &head, qint64 total, const QByteArray &tail = {}) {
    QFile file(path);
    // Stops on the first failed step. The file is left half written, and the caller marks it as
    // not made.
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // The resize only ever grows the file, so a `total` at or below the head's size keeps the head
    // whole.
    if (total > head.size() && !file.resize(total))
        return false;
    // The tail goes after the hole. With the default empty tail this step writes nothing and
    // succeeds.
    return file.seek(file.size()) && file.write(tail) == tail.size();
}

// A real (not sparse) GIF of `total` bytes: one frame whose data fill the file in full sub-blocks.
bool writeLongGif(const QString &path, QSize size, qint64 total) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gifHead(size)) < 0)
        return false;
    // One full data sub-block: a length byte of 255 followed by 255 data bytes, 256 bytes in all.
    QByteArray block(1, '\xff');
    block.append(QByteArray(255, '\x55'));
    QByteArray chunk;
    // The chunk grows a block at a time up to 1 MiB, or until head plus chunk would reach `total`.
    // For small.gif the head is 30 bytes, so the chunk stops at 16 blocks (4096 bytes), one write
    // is made, and the file ends at 4128 bytes with the terminator.
    while (chunk.size() < (1 << 20) && file.size() + chunk.size() < total)
        chunk += block;
    while (file.size() < total) {
        if (file.write(chunk) != chunk.size())
            return false;
    }
    // A zero-length sub-block closes the frame's data, then the trailer byte ends the file.
    return file.write("\x00\x3b", 2) == 2;
}

// Files made to be expensive for readers that take in all the metadata or follow every structure.
bool writeTiffManyStrips(const QString &path) {
    // One row per strip and 200 million rows: the strip tables alone would take 1.6 GB.
    quint64 dataStart = 0;
    QByteArray head = tiffHead(QSize(1, 1), false, &dataStart);
    QByteArray rows;
    put(rows, 200000000, 4, false);
    // 10 bytes precede the first entry (header plus entry count), and each classic entry is 12
    // bytes with its count at +4 and its value at +8. So these lines patch the second, sixth and
    // ninth entries of the 1 x 1 head.
    head.replace(10 + 12 * 1 + 8, 4, rows);                              // ImageLength
    head.replace(10 + 12 * 5 + 4, 4, rows);                              // StripOffsets count
    head.replace(10 + 12 * 8 + 4, 4, rows);                              // StripByteCounts count
    return writeSparse(path, head.left(4096), 4096 + qint64(800000000)); // tables beyond the end
}

// Fills the file with minimal 10 x 10 frames until it reaches `total`.
bool writeGifManyFrames(const QString &path, qint64 total) {
    // Each frame is 12 bytes. A 1 MiB chunk holds 87,381 of them, and 256 MiB gives about 22.4
    // million frames.
    QByteArray frame("\x2c", 1);
    put(frame, 0, 4, false);
    put(frame, 10, 2, false);
    put(frame, 10, 2, false);
    frame.append("\x00\x02\x00", 3);
    // The first 19 bytes are the signature, screen size, three flag bytes and the 6-byte colour
    // table, without the single frame gifHead appends.
    QByteArray head = gifHead(QSize(10, 10)).left(19);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    const QByteArray chunk = frame.repeated((1 << 20) / frame.size());
    while (file.size() < total) {
        if (file.write(chunk) != chunk.size())
            return false;
    }
    return file.write(";", 1) == 1;
}

// The extra segments go right after the first 2 bytes of a real JPEG, ahead of all of its own
// segments. A reader must skip every one before reaching the frame header.
bool writeJpegManySegments(const QString &path, int segments) {
    QByteArray jpeg = fixtures::qtImage("jpeg", QSize(300, 200));
    // A length field of 0xffff counts itself, so each segment carries 65533 data bytes after it,
    // 65537 bytes in all. 4000 segments add about 262 MB.
    QByteArray segment("\xff\xe1\xff\xff", 4);
    segment.append(QByteArray(65533, '\0'));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg.left(2)) != 2)
        return false;
    for (int i = 0; i < segments; ++i) {
        if (file.write(segment) != segment.size())
            return false;
    }
    return file.write(jpeg.mid(2)) == jpeg.size() - 2;
}

bool writePngTextChunks(const QString &path, int chunks) {
    const QByteArray png = fixtures::qtImage("png", QSize(300, 200));
    // The keyword, its NUL separator and a zero compression byte come first. qCompress's 4-byte
    // size prefix is cut off, which leaves a zlib stream of 8 MiB of zeros: a small chunk that
    // would inflate to 8 MiB.
    const QByteArray body = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(8 << 20, '\0'), 9).mid(4);
    QByteArray chunk;
    put(chunk, quint64(body.size()), 4, true);
    chunk += "zTXt" + body;
    // The CRC skips the 4-byte length and covers the type and data.
    put(chunk, crc32(chunk.mid(4)), 4, true);
    QFile file(path);
    // 33 bytes are the signature and the 25-byte header chunk, so the text chunks come right after
    // the header and before the image data.
    return file.open(QIODevice::WriteOnly) && file.write(png.left(33)) == 33 &&
           file.write(chunk.repeated(chunks)) == chunk.size() * chunks &&
           file.write(png.mid(33)) == png.size() - 33;
}

// Gives the last image's pixel size when it has properties, with the image count, in the form "300
// x 200 (1 image)".
QString describe(const platform::ImageSource &source) {
    if (!source.isOpen())
        return QStringLiteral("not opened");
    const auto props = source.lastProperties();
    const QString size = props ? QStringLiteral("%1 x %2").arg(props->pixelWidth).arg(props->pixelHeight)
                               : QStringLiteral("no size");
    return QStringLiteral("%1 (%2 image%3)")
        .arg(size)
        .arg(source.count())
        .arg(source.count() == 1 ? "" : "s");
}

// Measures `path` in a child process; prints the result with its time and the child's peak memory.
void measure(const QString &label, const QString &path) {
    // Flushes before forking; otherwise the child would inherit the buffered output and print it a
    // second time when it exits.
    std::fflush(stdout);
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    const pid_t child = ::fork();
    // The child leaves with _exit so it runs no destructors or exit handlers and never flushes its
    // copy of stdio.
    if (child == 0) {
        ::close(fds[0]);
        // The first reading loads the format's reader; the second shows the cost of a later drop.
        QElapsedTimer timer;
        timer.start();
        const platform::ImageSource first(path);
        const qint64 firstNs = timer.nsecsElapsed();
        timer.restart();
        const platform::ImageSource source(path);
        const qint64 ns = timer.nsecsElapsed();
        // The reply is four tab-separated fields: description, first time in ns, second time in
        // ns, and the reads of the second source.
        const QByteArray text = QStringLiteral("%1\t%2\t%3\t%4")
                                    .arg(describe(source))
                                    .arg(firstNs)
                                    .arg(ns)
                                    .arg(source.reads())
                                    .toUtf8();
        if (::write(fds[1], text.constData(), size_t(text.size())) < 0)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray reply;
    char buf[512];
    // Reads until end of file, which comes once the child has exited and closed its end of the
    // pipe.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        reply.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const QList<QByteArray> parts = reply.split('\t');
    // A child that died before writing leaves the reply empty. Its missing fields then read as 0.
    const QString result =
        parts.value(0).isEmpty() ? QStringLiteral("(child failed)") : QString::fromUtf8(parts[0]);
    const double firstMs = parts.value(1).toDouble() / 1e6;
    const double ms = parts.value(2).toDouble() / 1e6;
    const QByteArray reads = parts.value(3);
    const double mib = QFile(path).size() / 1048576.0;
    std::printf("%-40s %10.1f MiB  %-36s %9.3f ms %9.3f ms %-9s  %7.1f MiB\n", qPrintable(label), mib,
                qPrintable(result), firstMs, ms,
                qPrintable(QStringLiteral("(%1)").arg(QString::fromLatin1(reads))), usage.ru_maxrss / 1024.0);
}

int generated() {
    // The folder and anything left in it are removed when `dir` goes out of scope, on every return
    // path.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const qint64 GiB = qint64(1) << 30;
    struct Made {
        QString label;
        QString name;
        bool ok;
    };
    QList<Made> files;
    // Stores the full path, plus whether it was made, so measuring is skipped for files that
    // failed.
    auto add = [&](const QString &label, const QString &name, bool ok) {
        files.append({label, dir.filePath(name), ok});
    };

    const auto writeAll = fixtures::writeFile;
    add("png small", "small.png",
        writeAll(dir.filePath("small.png"), fixtures::qtImage("png", QSize(300, 200))));
    add("png 2 GiB (sparse)", "large.png",
        writeSparse(dir.filePath("large.png"), pngHead(QSize(100000, 100000), quint32(2 * GiB - 100)),
                    2 * GiB));
    add("jpeg small", "small.jpg",
        writeAll(dir.filePath("small.jpg"), fixtures::qtImage("jpeg", QSize(300, 200))));
    add("jpeg 2 GiB (sparse)", "large.jpg",
        writeSparse(dir.filePath("large.jpg"), jpegHead(QSize(65000, 60000)), 2 * GiB,
                    QByteArray("\xff\xd9", 2)));
    add("gif small", "small.gif", writeLongGif(dir.filePath("small.gif"), QSize(300, 200), 4096));
    add("gif 256 MiB (real)", "large.gif",
        writeLongGif(dir.filePath("large.gif"), QSize(65535, 65535), GiB / 4));
    quint64 dataStart = 0;
    const QByteArray smallTiff = tiffHead(QSize(300, 200), false, &dataStart);
    add("tiff small", "small.tif",
        writeSparse(dir.filePath("small.tif"), smallTiff, qint64(dataStart) + 300 * 200));
    const QByteArray largeTiff = tiffHead(QSize(60000, 50000), false, &dataStart);
    add("tiff 2.8 GiB (sparse)", "large.tif",
        writeSparse(dir.filePath("large.tif"), largeTiff, qint64(dataStart) + qint64(60000) * 50000));
    const QByteArray bigTiff = tiffHead(QSize(200000, 100000), true, &dataStart);
    add("bigtiff 18.6 GiB (sparse)", "large-big.tif",
        writeSparse(dir.filePath("large-big.tif"), bigTiff, qint64(dataStart) + qint64(200000) * 100000));
    add("psd small", "small.psd",
        writeSparse(dir.filePath("small.psd"), psdHead(1, QSize(300, 200)), 300 * 200 * 3 + 64));
    add("psd 2.5 GiB (sparse)", "large.psd",
        writeSparse(dir.filePath("large.psd"), psdHead(1, QSize(30000, 30000)),
                    qint64(30000) * 30000 * 3 + 64));
    add("psb 5 GiB (sparse)", "large.psb.psd",
        writeSparse(dir.filePath("large.psb.psd"), psdHead(2, QSize(300000, 300000)), 5 * GiB));

    add("hostile: tiff 200M strips", "strips.tif", writeTiffManyStrips(dir.filePath("strips.tif")));
    add("hostile: gif 22M frames", "frames.gif", writeGifManyFrames(dir.filePath("frames.gif"), GiB / 4));
    add("hostile: jpeg 4000 APP1", "segments.jpg", writeJpegManySegments(dir.filePath("segments.jpg"), 4000));
    add("hostile: png 300 zTXt", "text.png", writePngTextChunks(dir.filePath("text.png"), 300));

    // Files crafted against the walks through a file's structure.
    add("crafted: bigtiff 1024 x 1024 wide", "wide-big.tif",
        writeAll(dir.filePath("wide-big.tif"), fixtures::wideTiff(true, 1024, 1024)));
    add("crafted: tiff 1024 x 1024 wide", "wide.tif",
        writeAll(dir.filePath("wide.tif"), fixtures::wideTiff(false, 1024, 1024)));
    add("crafted: tiff 100,000 pages", "pages.tif",
        writeAll(dir.filePath("pages.tif"), fixtures::tiffPages(100000)));
    add("crafted: tiff 100,000 pages 8 KiB apart", "spread.tif",
        fixtures::writeSpreadTiff(dir.filePath("spread.tif"), 100000, 8192));
    add("crafted: tiff 131,072 pages 8 KiB apart", "spread-131072.tif",
        fixtures::writeSpreadTiff(dir.filePath("spread-131072.tif"), 131072, 8192));
    add("crafted: tiff 131,072 pages, sizes apart", "spread-apart.tif",
        fixtures::writeSpreadTiff(dir.filePath("spread-apart.tif"), 131072, 8192, true));
    add("crafted: tiff 131,073 pages", "pages-131073.tif",
        writeAll(dir.filePath("pages-131073.tif"), fixtures::tiffPages(131073)));
    add("crafted: tiff loop of 3,000 pages", "loop.tif",
        writeAll(dir.filePath("loop.tif"), fixtures::tiffPages(3000, {.loopTo = 0})));
    add("crafted: gif 64 MiB 1-byte blocks", "blocks.gif",
        writeAll(dir.filePath("blocks.gif"), fixtures::gifOfTinyBlocks(QSize(640, 480), qint64(64) << 20)));
    add("crafted: jpeg 4,000 empty segments", "empty.jpg",
        writeAll(dir.filePath("empty.jpg"), fixtures::jpegBeforeFrame(QSize(640, 480), 4000, 0)));
    add("crafted: jpeg 100 KB fill bytes", "fill.jpg",
        writeAll(dir.filePath("fill.jpg"), fixtures::jpegBeforeFrame(QSize(640, 480), 0, 100000)));

    std::printf("%-40s %14s  %-36s %12s %12s %-9s  %11s\n", "file", "size", "pixel size", "first read",
                "next read", "(reads)", "peak memory");
    // Measures a path that was never created: the cost of a source that cannot open, with no
    // format reader loaded.
    measure("(nothing: baseline)", dir.filePath("none.png"));
    for (const Made &m : files) {
        if (!m.ok) {
            std::printf("%-40s could not be made\n", qPrintable(m.label));
            continue;
        }
        measure(m.label, m.name);
        // Each file is deleted right after its measurement, so the multi-gigabyte sparse files do
        // not wait for the folder's removal.
        QFile::remove(m.name);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // With no arguments the program makes and measures its own files. Otherwise it only describes
    // the files named, in this process and without timing.
    if (args.isEmpty())
        return generated();
    for (const QString &path : args) {
        const platform::ImageSource source(path);
        std::printf("%s: %s\n", qPrintable(path), qPrintable(describe(source)));
    }
    return 0;
}
