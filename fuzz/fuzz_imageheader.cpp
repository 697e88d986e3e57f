// Feeds arbitrary bytes to every image header reader, whatever the signature says, and checks what
// the readers promise of their results and of their cost: an input that takes more reads than the
// budget, or that ran out of it and still has a result, is a finding like a crash.

#include "platform/ImageHeaders.h"

#include <cstdlib>
#include <type_traits>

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

// Runs one reader on a source of its own, so that its reads are its own.
template <typename Reader> auto run(const unsigned char *data, std::size_t size, Reader reader) {
    ih::MemorySource source(data, size);
    auto result = reader(source);
    if constexpr (std::is_same_v<decltype(result), std::optional<ih::ImageSizes>>)
        checkImages(result);
    else if constexpr (std::is_same_v<decltype(result), std::optional<ih::PixelSize>>)
        checkSize(result);
    // No reader reads beyond the budget, and one stopped by it reports nothing.
    if (source.reads() > ih::kReadBudget)
        std::abort();
    if constexpr (!std::is_same_v<decltype(result), ih::Format>) {
        if (source.outOfBudget() && result)
            std::abort();
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    const ih::Format format = run(data, size, ih::sniffFormat);
    const auto images = run(data, size, ih::readImage);
    if (format == ih::Format::Unknown && images)
        std::abort();
    run(data, size, ih::readTiff);
    run(data, size, ih::readGif);
    run(data, size, ih::readPng);
    run(data, size, ih::readJpeg);
    const auto psd = run(data, size, ih::readPsd);
    if (psd && (psd->width > 300000 || psd->height > 300000))
        std::abort();
    return 0;
}
