#pragma once
// Image files made on the spot for tests: real files written by Qt where Qt writes the format, and
// hand-built files (GIF, multi-page and BigTIFF, Photoshop headers) where it does not.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace fixtures {

// A file encoded by Qt's writer ("png", "jpeg", "tiff"), of the given size.
QByteArray qtImage(const char *format, QSize size);

// A GIF whose logical screen has the given size, with `frames` frames of `frameSize` (the screen's
// size when empty), each after a graphic control extension and with a local colour table.
QByteArray gif(QSize size, int frames = 1, QSize frameSize = QSize());

// A JPEG by hand: the start marker, `segments` (each a marker byte and its payload), the end marker.
QByteArray jpegSegments(const QList<QPair<quint8, QByteArray>> &segments);
// The payload of a frame header of the given size (three components).
QByteArray jpegFrame(QSize size);

// The header of a TIFF (classic or BigTIFF) whose first directory is at `firstDirectory`.
QByteArray tiffHeader(bool bigTiff, bool bigEndian, quint64 firstDirectory);

// One directory of a hand-built TIFF.
struct TiffPage {
    std::optional<quint32> width;  // ImageWidth, left out when empty
    std::optional<quint32> height; // ImageLength, left out when empty
    bool shortValues = false;      // SHORT instead of LONG
};
struct TiffOptions {
    bool bigEndian = false;
    bool bigTiff = false;
    std::optional<int> loopTo = {}; // the last directory links back to this one (by index from 0)
};
QByteArray tiff(const QList<TiffPage> &pages, const TiffOptions &options = {});
// `pages` pages, page i of (i + 1) x 7 pixels.
QByteArray tiffPages(int pages, const TiffOptions &options = {});

// A TIFF made to be costly: `directories` directories of `entries` entries each, all of them the
// width tag with its value stored outside the directory: 0 in a classic TIFF, over 32 bits in a
// BigTIFF, so that no directory has a size.
QByteArray wideTiff(bool bigTiff, int directories, int entries);

// Writes to `path` a TIFF of `pages` pages whose directories lie `gap` bytes apart, the space between
// them left as a hole (a sparse file), so that no two directories share a read: page i is (i + 1) x 7
// pixels. With `sizesApart`, each page's width and height are stored out of line, half a gap after
// its directory, so that each page takes a second read. False on failure.
bool writeSpreadTiff(const QString &path, int pages, qint64 gap, bool sizesApart = false);

// A GIF of `size` whose first frame's data is `bytes` long, all in sub-blocks of one byte.
QByteArray gifOfTinyBlocks(QSize size, qint64 bytes);

// A JPEG of `size` whose frame header comes after `emptySegments` comments of no content and
// `fillBytes` fill bytes.
QByteArray jpegBeforeFrame(QSize size, int emptySegments, int fillBytes);

// A Photoshop header (version 1 PSD or version 2 PSB) with empty sections after it.
QByteArray psd(quint16 version, quint32 width, quint32 height, quint16 channels = 3, quint16 depth = 8,
               quint16 mode = 3);

// Writes `bytes` to `path`; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace fixtures
