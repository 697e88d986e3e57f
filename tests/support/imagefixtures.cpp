/*
 * Builds in memory the bytes of small image files for tests: GIF, JPEG, classic and BigTIFF, PSD,
 * and whatever Qt's own writers produce. Every builder encodes its integers through put, at a
 * chosen width and byte order. tiff writes each link to the next directory as zero first and then
 * uses patch to overwrite it once that directory's offset is known. writeSpreadTiff writes
 * straight to a file, seeking between pieces so that its directories lie far apart, and writeFile
 * saves any buffer.
 */
#include "support/imagefixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <utility>

namespace fixtures {

namespace {

// Appends the low `bytes` bytes of value, most significant first when bigEndian and least
// significant first otherwise; for example 0x0102 over 2 bytes gives 01 02 big-endian and 02 01
// little-endian.
void put(QByteArray &out, quint64 value, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

// Encodes value as put does and replaces exactly `bytes` bytes at `at`, so the buffer keeps its
// size.
void patch(QByteArray &out, qsizetype at, quint64 value, int bytes, bool bigEndian) {
    QByteArray tmp;
    put(tmp, value, bytes, bigEndian);
    out.replace(at, bytes, tmp);
}

} // namespace

// Fills an image of the given size with one colour and encodes it with Qt's writer for format;
// returns an empty array when the writer fails.
QByteArray qtImage(const char *format, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

// The logical screen takes size, while each frame sits at the origin with frameSize, which falls
// back to size when empty. With frames at 0 only the header, colour table and trailer are written.
QByteArray gif(QSize size, int frames, QSize frameSize) {
    if (frameSize.isEmpty())
        frameSize = size;
    QByteArray out("GIF89a");
    put(out, static_cast<quint64>(size.width()), 2, false);
    put(out, static_cast<quint64>(size.height()), 2, false);
    out.append('\x80').append('\0').append('\0'); // global colour table of two entries
    out.append("\0\0\0\xff\xff\xff", 6);          // black and white
    for (int i = 0; i < frames; ++i) {
        out.append("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8); // graphic control: 0.1 s
        out.append('\x2c');
        put(out, 0, 2, false);
        put(out, 0, 2, false);
        put(out, static_cast<quint64>(frameSize.width()), 2, false);
        put(out, static_cast<quint64>(frameSize.height()), 2, false);
        out.append('\x80'); // local colour table of two entries
        out.append("\xff\0\0\0\0\xff", 6);
        out.append("\x02\x02\x44\x01\x00", 5); // LZW code size 2, one block of data, end of blocks
    }
    // The trailer byte ends the file after the last frame.
    out.append('\x3b');
    return out;
}

// Puts the segments between the start and end of image markers. The big-endian length counts its
// own two bytes, so a payload of 17 bytes is written with length 19.
QByteArray jpegSegments(const QList<QPair<quint8, QByteArray>> &segments) {
    QByteArray out("\xff\xd8", 2);
    for (const auto &[marker, payload] : segments) {
        out.append('\xff').append(static_cast<char>(marker));
        put(out, static_cast<quint64>(payload.size() + 2), 2, true);
        out.append(payload);
    }
    out.append("\xff\xd9", 2);
    return out;
}

// Payload of a start-of-frame segment: precision 8, then height before width, both big-endian,
// then the component count and fixed component entries.
QByteArray jpegFrame(QSize size) {
    QByteArray out(1, '\x08');
    put(out, static_cast<quint64>(size.height()), 2, true);
    put(out, static_cast<quint64>(size.width()), 2, true);
    out.append('\x03');
    out.append("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
    return out;
}

// The header is 8 bytes for classic TIFF and 16 for BigTIFF, which is why tiff places its first
// directory at 8 or 16.
QByteArray tiffHeader(bool bigTiff, bool bigEndian, quint64 firstDirectory) {
    QByteArray out(bigEndian ? "MM" : "II");
    if (bigTiff) {
        put(out, 43, 2, bigEndian);
        put(out, 8, 2, bigEndian); // offsets of 8 bytes
        put(out, 0, 2, bigEndian);
        put(out, firstDirectory, 8, bigEndian);
    } else {
        put(out, 42, 2, bigEndian);
        put(out, firstDirectory, 4, bigEndian);
    }
    return out;
}

// Writes the directories back to back after the header, with no pixel data of their own. Width and
// height entries appear only when the page sets them. For example, a classic file of two pages
// that set both has 5 entries per directory, so 2 + 5 × 12 + 4 = 66 bytes each: the first
// directory is at 8 and the second at 74.
QByteArray tiff(const QList<TiffPage> &pages, const TiffOptions &options) {
    const bool be = options.bigEndian;
    const bool big = options.bigTiff;
    const int offsetBytes = big ? 8 : 4;
    QByteArray out = tiffHeader(big, be, big ? 16 : 8);
    qsizetype lastLinkAt = 0; // where the last directory's link to the next one is
    qsizetype loopTarget = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const TiffPage &page = pages[p];
        const qsizetype directoryStart = out.size();
        struct Entry {
            quint16 tag;
            quint16 type;
            quint32 value;
        };
        QList<Entry> entries;
        // Width and height are typed SHORT (3) or LONG (4); a SHORT value takes 2 bytes of the
        // field, everything else 4.
        const quint16 sizeType = page.shortValues ? 3 : 4;
        if (page.width)
            entries.append({256, sizeType, *page.width});
        if (page.height)
            entries.append({257, sizeType, *page.height});
        entries.append({258, 3, 8}); // bits per sample
        entries.append({262, 3, 1}); // black is zero
        entries.append({277, 3, 1}); // one sample per pixel
        put(out, static_cast<quint64>(entries.size()), big ? 8 : 2, be);
        for (const Entry &e : entries) {
            put(out, e.tag, 2, be);
            put(out, e.type, 2, be);
            // Each entry holds a single value, in the count width of the format.
            put(out, 1, big ? 8 : 4, be);
            // Values are left-justified in their field.
            QByteArray field;
            put(field, e.value, e.type == 3 ? 2 : 4, be);
            field.append(QByteArray(offsetBytes - field.size(), '\0'));
            out.append(field);
        }
        // The current end of the buffer is where the next directory will begin, so the link is
        // patched to it; the last directory's link stays zero unless loopTo redirects it.
        const qsizetype nextAt = out.size();
        put(out, 0, offsetBytes, be);
        if (p + 1 < pages.size())
            patch(out, nextAt, static_cast<quint64>(out.size()), offsetBytes, be);
        else
            lastLinkAt = nextAt;
        // When loopTo is set, the last link points back to that page's directory, which closes the
        // chain into a loop. If loopTo names no page, loopTarget stays 0 and the link stays zero.
        if (options.loopTo && p == *options.loopTo)
            loopTarget = directoryStart;
    }
    if (options.loopTo)
        patch(out, lastLinkAt, static_cast<quint64>(loopTarget), offsetBytes, be);
    out.append(QByteArray(64, '\0')); // stands in for the pixel data
    return out;
}

// Page i gets i + 1 and 7 as the first two TiffPage fields, so no two pages are alike.
QByteArray tiffPages(int pages, const TiffOptions &options) {
    QList<TiffPage> list;
    list.reserve(pages);
    for (int i = 0; i < pages; ++i)
        list.append({quint32(i + 1), 7});
    return tiff(list, options);
}

// Every directory repeats one width entry `entries` times. Each copy has a count of 2 and points
// at two values stored just after the header: 2^40 and 0 for BigTIFF, two zeros for classic TIFF.
// The header plus these values is 16 or 32 bytes, where the first directory starts.
QByteArray wideTiff(bool bigTiff, int directories, int entries) {
    const bool be = false;
    const int offsetBytes = bigTiff ? 8 : 4;
    QByteArray out = tiffHeader(bigTiff, be, bigTiff ? 32 : 16);
    // Two values of the width, stored out of line just after the header.
    const quint64 valuesAt = quint64(out.size());
    put(out, bigTiff ? (quint64(1) << 40) : 0, offsetBytes, be);
    put(out, 0, offsetBytes, be);
    QByteArray entry;
    put(entry, 256, 2, be);
    put(entry, bigTiff ? 16 : 4, 2, be); // LONG8 or LONG
    put(entry, 2, offsetBytes, be);
    put(entry, valuesAt, offsetBytes, be);
    for (int d = 0; d < directories; ++d) {
        put(out, quint64(entries), bigTiff ? 8 : 2, be);
        out.append(entry.repeated(entries));
        const bool last = d + 1 == directories;
        // The next directory follows at once, just past this link.
        put(out, last ? 0 : quint64(out.size() + offsetBytes), offsetBytes, be);
    }
    return out;
}

// Page i's directory lies at gap × (i + 1), and its out-of-line values lie gap / 2 further on; for
// example, gap 1000 and 3 pages give directories at 1000, 2000 and 3000 and values at 1500, 2500
// and 3500. Returns false on any failed open, seek or short write.
bool writeSpreadTiff(const QString &path, int pages, qint64 gap, bool sizesApart) {
    const bool be = false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray head = tiffHeader(false, be, quint64(gap));
    if (file.write(head) != head.size())
        return false;
    for (int i = 0; i < pages; ++i) {
        const quint64 at = quint64(gap) * quint64(i + 1);
        const quint64 valuesAt = at + quint64(gap) / 2;
        QByteArray directory;
        QByteArray values;
        put(directory, 2, 2, be);
        for (const auto &[tag, value] : {std::pair{256, quint64(i) + 1}, std::pair{257, quint64(7)}}) {
            put(directory, quint64(tag), 2, be);
            put(directory, 4, 2, be); // LONG
            if (sizesApart) {
                // Two values do not fit in the entry: they are stored at `valuesAt`.
                put(directory, 2, 4, be);
                put(directory, valuesAt + quint64(values.size()), 4, be);
                put(values, value, 4, be);
                put(values, 0, 4, be);
            } else {
                put(directory, 1, 4, be);
                put(directory, value, 4, be);
            }
        }
        // Each link points one gap further on; the last page's link is zero.
        put(directory, i + 1 < pages ? at + quint64(gap) : 0, 4, be);
        if (!file.seek(qint64(at)) || file.write(directory) != directory.size())
            return false;
        if (!values.isEmpty() && (!file.seek(qint64(valuesAt)) || file.write(values) != values.size()))
            return false;
    }
    return true;
}

// Has no colour tables and a single image descriptor at the origin covering the whole picture. The
// data comes as bytes / 2 sub-blocks of one data byte each, so an odd count rounds down.
QByteArray gifOfTinyBlocks(QSize size, qint64 bytes) {
    QByteArray out("GIF89a");
    put(out, static_cast<quint64>(size.width()), 2, false);
    put(out, static_cast<quint64>(size.height()), 2, false);
    out.append("\0\0\0", 3); // no global colour table
    out.append('\x2c');
    put(out, 0, 4, false);
    put(out, static_cast<quint64>(size.width()), 2, false);
    put(out, static_cast<quint64>(size.height()), 2, false);
    out.append('\0');   // no local colour table
    out.append('\x08'); // LZW code size
    out.append(QByteArray("\x01\x00", 2).repeated(bytes / 2));
    // A block terminator, then the trailer.
    out.append("\0;", 2);
    return out;
}

// Between the start of image and the frame come emptySegments comment segments of length 2 with no
// payload, then fillBytes 0xff fill bytes. mid(2) drops the second start marker that jpegSegments
// writes.
QByteArray jpegBeforeFrame(QSize size, int emptySegments, int fillBytes) {
    QByteArray out("\xff\xd8", 2);
    out.append(QByteArray("\xff\xfe\x00\x02", 4).repeated(emptySegments));
    out.append(QByteArray(fillBytes, '\xff'));
    out.append(jpegSegments({{0xc0, jpegFrame(size)}}).mid(2));
    return out;
}

// All fields are big-endian, with height written before width. The length of the layer and mask
// section takes 8 bytes when version is 2 and 4 otherwise, and a compression value of 0 ends the
// header.
QByteArray psd(quint16 version, quint32 width, quint32 height, quint16 channels, quint16 depth,
               quint16 mode) {
    QByteArray out("8BPS");
    put(out, version, 2, true);
    out.append(QByteArray(6, '\0'));
    put(out, channels, 2, true);
    put(out, height, 4, true);
    put(out, width, 4, true);
    put(out, depth, 2, true);
    put(out, mode, 2, true);
    put(out, 0, 4, true);                    // colour mode data
    put(out, 0, 4, true);                    // image resources
    put(out, 0, version == 2 ? 8 : 4, true); // layer and mask information
    put(out, 0, 2, true);                    // raw image data follows
    return out;
}

// True only when the file opens and every byte is written.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
