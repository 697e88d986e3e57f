// Feeds arbitrary bytes to every image header reader, whatever the signature says, and checks what
// the readers promise of their results and of their cost: a reader stopped by the read budget that
// still has a result, or a one-read reader that reads more, is a finding like a crash. (The source
// itself refuses every read past the budget, so no input can cost more.)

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

// Runs one reader on a source of its own, so that its reads are its own. `maxReads` is what the
// reader may read of any input; 0 where only the budget bounds it.
template <typename Reader>
auto run(const unsigned char *data, std::size_t size, Reader reader, std::uint64_t maxReads = 0) {
    ih::MemorySource source(data, size);
    auto result = reader(source);
    if constexpr (std::is_same_v<decltype(result), std::optional<ih::ImageSizes>>)
        checkImages(result);
    else if constexpr (std::is_same_v<decltype(result), std::optional<ih::PixelSize>>)
        checkSize(result);
    if (maxReads > 0 && source.reads() > maxReads)
        std::abort();
    // A reader stopped by the budget reports nothing.
    if constexpr (!std::is_same_v<decltype(result), ih::Format>) {
        if (source.outOfBudget() && result)
            std::abort();
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    // The signature, a PNG's header chunk and a Photoshop header are one read each.
    const ih::Format format = run(data, size, ih::sniffFormat, 1);
    const auto images = run(data, size, ih::readImage);
    if (format == ih::Format::Unknown && images)
        std::abort();
    run(data, size, ih::readTiff);
    run(data, size, ih::readGif);
    run(data, size, ih::readPng, 1);
    run(data, size, ih::readJpeg);
    const auto psd = run(data, size, ih::readPsd, 1);
    if (psd && (psd->width > 300000 || psd->height > 300000))
        std::abort();
    return 0;
}
