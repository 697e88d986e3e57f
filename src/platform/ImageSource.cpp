#include "platform/ImageSource.h"

#include "platform/ImageHeaders.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace platform {

namespace {

namespace ih = imageheaders;

// Random access over a seekable Qt device.
class DeviceSource final : public ih::ByteSource {
public:
    explicit DeviceSource(QIODevice &device)
        : m_device(device), m_size(static_cast<std::uint64_t>(std::max<qint64>(device.size(), 0))) {}
    std::uint64_t size() const override { return m_size; }
    bool readAt(std::uint64_t offset, void *out, std::size_t n) override {
        if (offset > m_size || n > m_size - offset)
            return false;
        if (!m_device.seek(static_cast<qint64>(offset)))
            return false;
        qint64 done = 0;
        char *dst = static_cast<char *>(out);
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
};

std::optional<ImageProperties> fromPixelSize(const std::optional<ih::PixelSize> &size) {
    if (!size || size->width == 0 || size->height == 0)
        return std::nullopt;
    return ImageProperties{size->width, size->height};
}

// Measures a JPEG, PNG or GIF through Qt's reader of that one format, which reads the header only.
std::vector<std::optional<ImageProperties>> readWithQt(QIODevice &device, const char *format) {
    if (!device.seek(0))
        return {};
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const ImageProperties props{static_cast<quint32>(size.width()), static_cast<quint32>(size.height())};
    int images = 1;
    // Every frame of a GIF has the size of its logical screen; only the frames are counted.
    if (qstrcmp(format, "gif") == 0)
        images = std::clamp(reader.imageCount(), 1, static_cast<int>(ih::kMaxImages));
    return std::vector<std::optional<ImageProperties>>(static_cast<std::size_t>(images), props);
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
    if (!device.isOpen() || !device.isReadable() || device.isSequential())
        return source;
    DeviceSource bytes(device);
    switch (ih::sniffFormat(bytes)) {
    case ih::Format::Png:
        source.m_images = readWithQt(device, "png");
        break;
    case ih::Format::Jpeg:
        source.m_images = readWithQt(device, "jpeg");
        break;
    case ih::Format::Gif:
        source.m_images = readWithQt(device, "gif");
        break;
    case ih::Format::Tiff:
        if (const auto sizes = ih::readTiff(bytes)) {
            for (const auto &size : *sizes)
                source.m_images.push_back(fromPixelSize(size));
        }
        break;
    case ih::Format::Psd:
        if (const auto size = fromPixelSize(ih::readPsd(bytes)))
            source.m_images.push_back(size);
        break;
    case ih::Format::Unknown:
        break;
    }
    return source;
}

std::optional<ImageProperties> ImageSource::propertiesAtIndex(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    return m_images[static_cast<std::size_t>(index)];
}

std::optional<ImageProperties> ImageSource::lastProperties() const {
    for (auto it = m_images.crbegin(); it != m_images.crend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

} // namespace platform
