// Feeds arbitrary bytes to the image source as the drop uses it, through an in-memory device. An
// input that takes more reads than the budget is a finding like a crash.

#include "platform/ImageHeaders.h"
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
    if (source.reads() > platform::imageheaders::kReadBudget)
        std::abort();
    for (int i = 0; i < source.count(); ++i) {
        if (const auto props = source.propertiesAtIndex(i);
            props && (props->pixelWidth == 0 || props->pixelHeight == 0))
            std::abort();
    }
    (void)source.lastProperties();
    return 0;
}
