#pragma once
// The image source behind the image drop: opens a file and tells whether it could be opened, how
// many images it holds and each image's pixel width and height ("PixelWidth" and "PixelHeight").
// Only headers are read, never pixel data, so a file of any size is measured at once.
//
// JPEG, PNG, GIF, TIFF and Photoshop files (PSD and PSB) are measured by our own header readers
// (platform/ImageHeaders.h), not by Qt's image readers: those read a file's metadata in full, which
// for a hostile file can mean seconds of work and memory of the file's size. The format is decided
// by the file's content; the file name must end in one of the accepted extensions. A file that is
// missing, not a regular local file or not an image of these formats is not opened, nor is one cut
// short before its first image's size. A TIFF whose page chain is cut short after its first page (a
// link past the end of the file, a directory running past it, a read error, a directory of too many
// entries) holds the pages up to the last whole one, which decides, as libtiff counts them too. A
// file whose measuring would take more reads than the readers' budget (a TIFF whose page chain is
// too long or too spread out to follow to its end) is not opened.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The properties the drop reads of one image.
struct ImageProperties {
    quint32 pixelWidth = 0;  // "PixelWidth", at least 1
    quint32 pixelHeight = 0; // "PixelHeight", at least 1
    friend bool operator==(const ImageProperties &, const ImageProperties &) = default;
};

class ImageSource {
public:
    // The accepted file-name extensions: ".jpg", ".tif", ".tiff", ".png", ".gif", ".psd".
    static const QStringList &extensions();
    // True when the file name (the last part of a path) has a base name and ends in an accepted
    // extension, in any letter case.
    static bool acceptsFileName(QStringView fileName);
    // True for a local file URL whose name is accepted (nothing is read).
    static bool acceptsUrl(const QUrl &url);

    // A source that is not open.
    ImageSource() = default;
    // Opens a local file: its name must be accepted and it must be a regular file.
    explicit ImageSource(const QString &localPath);
    // Reads from an open, readable device, by content alone (no name check).
    static ImageSource fromDevice(QIODevice &device);

    // False when the file could not be opened as an image (the "handle 0" case).
    bool isOpen() const { return !m_images.empty(); }
    // The number of images; 0 when not open.
    int count() const { return static_cast<int>(m_images.size()); }
    // One image's properties, by index from 0; none for an index out of range or an image whose
    // size could not be read.
    std::optional<ImageProperties> propertiesAtIndex(int index) const;
    // The size that decides for the whole file: that of the last image that reports one.
    std::optional<ImageProperties> lastProperties() const;
    // The reads of the file that measuring it took (0 when nothing was read), never more than the
    // readers' budget.
    std::uint64_t reads() const { return m_reads; }

private:
    std::vector<std::optional<ImageProperties>> m_images;
    std::uint64_t m_reads = 0;
};

} // namespace platform
