#pragma once
// Header readers for measuring image files without decoding them: PNG, JPEG, GIF, TIFF (classic and
// BigTIFF) and Photoshop (PSD, and PSB for the large format). Everything reads through a ByteSource,
// only at the few offsets it needs, and every walk through a file is bounded: a file of any size,
// however it is made, costs at most kReadBudget small reads and no memory to speak of.
//
// Plain C++ without Qt, so that the fuzz targets can drive it from memory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::imageheaders {

// What measuring one file may cost, every read of it counted, the pages of a TIFF included.
constexpr std::uint64_t kReadBudget = 10000;

// Random access to the bytes of a file or of a memory block. Every read is counted, and no more than
// kReadBudget reads are made: a read beyond them fails, and the source is then out of budget.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly `n` bytes at `offset`; false when they are not all there or the budget is spent.
    bool readAt(std::uint64_t offset, void *out, std::size_t n) {
        if (m_reads >= kReadBudget) {
            m_outOfBudget = true;
            return false;
        }
        ++m_reads;
        return fetch(offset, out, n);
    }
    // The reads made of this source so far, at most kReadBudget.
    std::uint64_t reads() const { return m_reads; }
    // True once a read was refused because the budget was spent: what was read by then is not known
    // to be the whole.
    bool outOfBudget() const { return m_outOfBudget; }

protected:
    virtual bool fetch(std::uint64_t offset, void *out, std::size_t n) = 0;

private:
    std::uint64_t m_reads = 0;
    bool m_outOfBudget = false;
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

// A TIFF page chain is followed to its end or to the first page met before. A chain longer than this
// many pages, far more than any real file has, is not measured: a page costs a few bytes of memory
// and, packed densely, a small part of a read.
constexpr std::size_t kMaxImages = std::size_t(1) << 17;

// The images of a file in any of the formats, by its signature. No value when the format is unknown
// or its header cannot be read. Every reader gives no value when the source runs out of its budget
// before the reader is done.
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
// directories of usual size (pages lying close together share a read). A chain that breaks off (a
// link past the end of the file, a directory that runs past it or claims more than 65,535 entries, a
// read that fails) ends at the last whole page, as libtiff ends it. No value when the header is not
// TIFF, the first directory cannot be read, or the walk stopped before the chain's end, by the budget
// or after kMaxImages pages: then the last page read need not be the file's last.
std::optional<ImageSizes> readTiff(ByteSource &source);

// Photoshop PSD (version 1) or PSB (version 2): one image, height before width in the header.
// No value when the 26-byte header is missing or inconsistent.
std::optional<PixelSize> readPsd(ByteSource &source);

} // namespace platform::imageheaders
