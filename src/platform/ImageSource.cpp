/*
 * Measures local image files: a path is accepted by its extension, opened as a regular file, and
 * its bytes are handed to the header readers through DeviceSource, which counts every read.
 * fromDevice turns each image's PixelSize into an optional ImageProperties, a zero side giving no
 * value, and keeps the read count. The query methods then only look things up in that stored list.
 * A file whose format is unknown or whose header fails leaves the list empty.
 */
#include "platform/ImageSource.h"

#include "platform/ImageHeaders.h"
#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <unistd.h>
#endif

namespace platform {

namespace {

namespace ih = imageheaders;

// Random access over a seekable Qt device; a file is read at each offset directly, by its handle,
// so that no read goes through the device's buffer.
class DeviceSource final : public ih::ByteSource {
public:
    // The size is taken once, here; a negative device size counts as 0, so every read then fails.
    explicit DeviceSource(QIODevice &device)
        : m_device(device), m_size(static_cast<std::uint64_t>(std::max<qint64>(device.size(), 0))) {
        // Only a file device gives a handle; any other device keeps -1 and is read through seek
        // and read.
        if (const auto *file = qobject_cast<QFileDevice *>(&device))
            m_handle = file->handle();
    }
    std::uint64_t size() const override { return m_size; }

protected:
    bool fetch(std::uint64_t offset, void *out, std::size_t n) override {
        // Checked without wrapping: offset 10 and n 5 on a 12-byte size fail, since 5 > 12 - 10.
        if (offset > m_size || n > m_size - offset)
            return false;
        char *dst = static_cast<char *>(out);
#if defined(Q_OS_UNIX)
        if (m_handle >= 0) {
            for (std::size_t done = 0; done < n;) {
                // pread reads at an absolute offset, leaving the file position and the device's
                // buffer untouched; a short read goes on from where it stopped.
                const ssize_t got = ::pread(m_handle, dst + done, n - done, static_cast<off_t>(offset + done));
                if (got < 0 && errno == EINTR)
                    continue;
                // End of file (0) or an error fails the whole fetch.
                if (got <= 0)
                    return false;
                done += static_cast<std::size_t>(got);
            }
            return true;
        }
#endif
        if (!m_device.seek(static_cast<qint64>(offset)))
            return false;
        qint64 done = 0;
        while (done < static_cast<qint64>(n)) {
            const qint64 got = m_device.read(dst + done, static_cast<qint64>(n) - done);
            if (got <= 0)
                return false;
            done += got;
        }
        return true;
    }

private:
    QIODevice &m_device;
    std::uint64_t m_size;
    int m_handle = -1;
};

std::optional<ImageProperties> fromPixelSize(const std::optional<ih::PixelSize> &size) {
    // A missing or zero-sided size keeps its entry but gives it no value.
    if (!size || size->width == 0 || size->height == 0)
        return std::nullopt;
    return ImageProperties{size->width, size->height};
}

} // namespace

const QStringList &ImageSource::extensions() {
    static const QStringList list{QStringLiteral(".jpg"), QStringLiteral(".tif"), QStringLiteral(".tiff"),
                                  QStringLiteral(".png"), QStringLiteral(".gif"), QStringLiteral(".psd")};
    return list;
}

bool ImageSource::acceptsFileName(QStringView fileName) {
    // Only the last part of a path counts: "/x/.png" has no name before its extension.
    const QStringView name = fileName.sliced(fileName.lastIndexOf(u'/') + 1);
    return std::any_of(extensions().cbegin(), extensions().cend(), [&](const QString &ext) {
        // The name must be longer than the extension, so ".png" alone is refused; "A.PNG" passes,
        // since case is ignored.
        return name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive);
    });
}

bool ImageSource::acceptsUrl(const QUrl &url) {
    return url.isLocalFile() && acceptsFileName(url.toLocalFile());
}

ImageSource::ImageSource(const QString &localPath) {
    if (!acceptsFileName(localPath))
        return;
    QFile file;
    if (openRegularFile(localPath, file) != OpenResult::Opened)
        return;
    *this = fromDevice(file);
}

ImageSource ImageSource::fromDevice(QIODevice &device) {
    ImageSource source;
    // The readers jump between offsets, so a sequential device is refused.
    if (!device.isOpen() || !device.isReadable() || device.isSequential())
        return source;
    DeviceSource bytes(device);
    if (const auto sizes = ih::readImage(bytes)) {
        source.m_images.reserve(sizes->size());
        for (const auto &size : *sizes)
            source.m_images.push_back(fromPixelSize(size));
    }
    // The count is kept even when nothing was measured.
    source.m_reads = bytes.reads();
    return source;
}

std::optional<ImageProperties> ImageSource::propertiesAtIndex(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    return m_images[static_cast<std::size_t>(index)];
}

std::optional<ImageProperties> ImageSource::lastProperties() const {
    // Searched from the end: the last image that has a size.
    for (auto it = m_images.crbegin(); it != m_images.crend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

} // namespace platform
