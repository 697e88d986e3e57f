// Feeds arbitrary bytes to every image header reader, whatever the signature says, and checks what
// the readers promise of their results.

#include "platform/ImageHeaders.h"

#include <cstdlib>

namespace ih = platform::imageheaders;

namespace {

void checkSize(const std::optional<ih::PixelSize> &size) {
    if (size && (size->width == 0 || size->height == 0))
        std::abort();
}

void checkImages(const std::optional<ih::ImageSizes> &images) {
    if (!images)
        return;
    if (images->empty() || images->size() > ih::kMaxImages)
        std::abort();
    for (const auto &image : *images)
        checkSize(image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    ih::MemorySource source(data, size);
    const ih::Format format = ih::sniffFormat(source);
    const auto images = ih::readImage(source);
    checkImages(images);
    if (format == ih::Format::Unknown && images)
        std::abort();
    checkImages(ih::readTiff(source));
    checkImages(ih::readGif(source));
    checkSize(ih::readPng(source));
    checkSize(ih::readJpeg(source));
    const auto psd = ih::readPsd(source);
    checkSize(psd);
    if (psd && (psd->width > 300000 || psd->height > 300000))
        std::abort();
    return 0;
}
