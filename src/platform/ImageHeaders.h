#pragma once
// Header readers for measuring image files without decoding them: PNG, JPEG, GIF, TIFF (classic and
// BigTIFF) and Photoshop (PSD, and PSB for the large format). Everything reads through a ByteSource,
// only at the few offsets it needs, and every walk through a file is bounded: a file of any size,
// however it is made, costs a bounded number of small reads and no memory to speak of.
//
// Plain C++ without Qt, so that the fuzz targets can drive it from memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::imageheaders {

// Random access to the bytes of a file or of a memory block. Every read is counted, so that what a
// measurement costs can be checked.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly `n` bytes at `offset`; false when they are not all there.
    bool readAt(std::uint64_t offset, void *out, std::size_t n) {
        ++m_reads;
        return fetch(offset, out, n);
    }
    // The reads asked of this source so far.
    std::uint64_t reads() const { return m_reads; }

protected:
    virtual bool fetch(std::uint64_t offset, void *out, std::size_t n) = 0;

private:
    std::uint64_t m_reads = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const void *data, std::size_t size)
        : m_data(static_cast<const unsigned char *>(data)), m_size(size) {}
    std::uint64_t size() const override { return m_size; }

protected:
    bool fetch(std::uint64_t offset, void *out, std::size_t n) override;

private:
    const unsigned char *m_data;
    std::size_t m_size;
};

enum class Format { Unknown, Png, Jpeg, Gif, Tiff, Psd };

// The format by the file's leading bytes (its signature), whatever the file is called.
Format sniffFormat(ByteSource &source);

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const PixelSize &, const PixelSize &) = default;
};

// One entry per image in file order; an image whose size cannot be read has no entry value.
using ImageSizes = std::vector<std::optional<PixelSize>>;

// What measuring one file may cost: this many reads, plus one for each image it lists (a TIFF page
// chain is followed at one read a page).
constexpr std::uint64_t kReadBudget = 10000;
constexpr std::uint64_t readBudget(std::size_t images) { return kReadBudget + images; }

// A TIFF page chain is followed to its end or to the first page met before, but no further than this
// many pages, far more than any real file has (the last page listed then decides): a page costs at
// most one read, a microsecond or so, and a few bytes of memory.
constexpr std::size_t kMaxImages = std::size_t(1) << 17;

// The images of a file in any of the formats, by its signature. No value when the format is unknown
// or its header cannot be read.
std::optional<ImageSizes> readImage(ByteSource &source);

// PNG: the size in the IHDR chunk. One image.
std::optional<PixelSize> readPng(ByteSource &source);

// JPEG: the size in the first frame header (SOF) before the scan. One image. Segments lying close
// together share a read.
std::optional<PixelSize> readJpeg(ByteSource &source);

// GIF: one image, of the logical screen's size (the first frame's extent when the screen claims no
// size). Every frame of a GIF has that size, so the frames after the first one are not walked: only
// the blocks before it, no further than kGifScanBytes into the file.
constexpr std::uint64_t kGifScanBytes = 1ull << 20;
std::optional<ImageSizes> readGif(ByteSource &source);

// The images of a TIFF or BigTIFF file: one per directory in the main chain, in one read a page for
// directories of usual size. No value when the header is not TIFF or the first directory cannot be
// read.
std::optional<ImageSizes> readTiff(ByteSource &source);

// Photoshop PSD (version 1) or PSB (version 2): one image, height before width in the header.
// No value when the 26-byte header is missing or inconsistent.
std::optional<PixelSize> readPsd(ByteSource &source);

} // namespace platform::imageheaders
