// Feeds arbitrary bytes to the image source as the drop uses it, through an in-memory device, and
// checks that what it reports holds together: an open source has images, and every size it gives
// is at least 1 x 1. (Reads past the budget are refused by the readers' source itself.)

#include "platform/ImageSource.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const platform::ImageSource source = platform::ImageSource::fromDevice(buffer);
    if (source.isOpen() != (source.count() > 0))
        std::abort();
    for (int i = 0; i < source.count(); ++i) {
        if (const auto props = source.propertiesAtIndex(i);
            props && (props->pixelWidth == 0 || props->pixelHeight == 0))
            std::abort();
    }
    (void)source.lastProperties();
    return 0;
}
