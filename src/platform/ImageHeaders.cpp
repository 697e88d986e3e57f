#include "platform/ImageHeaders.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace platform::imageheaders {

bool MemorySource::fetch(std::uint64_t offset, void *out, std::size_t n) {
    if (offset > m_size || n > m_size - offset)
        return false;
    if (n > 0)
        std::memcpy(out, m_data + offset, n);
    return true;
}

namespace {

// Bytes in file order turned into numbers, for either byte order.
struct Endian {
    bool big = false;
    std::uint64_t get(const unsigned char *p, std::size_t n) const {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = big ? i : n - 1 - i;
            v = (v << 8) | p[k];
        }
        return v;
    }
    std::uint16_t u16(const unsigned char *p) const { return static_cast<std::uint16_t>(get(p, 2)); }
    std::uint32_t u32(const unsigned char *p) const { return static_cast<std::uint32_t>(get(p, 4)); }
    std::uint64_t u64(const unsigned char *p) const { return get(p, 8); }
};

// offset + n without wrapping, checked against the source's size.
bool fits(const ByteSource &source, std::uint64_t offset, std::uint64_t n) {
    const std::uint64_t size = source.size();
    return offset <= size && n <= size - offset;
}

// TIFF field types that may carry an image width or length, and their element sizes.
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTypeLong8 = 16;
constexpr std::uint16_t kTagImageWidth = 256;
constexpr std::uint16_t kTagImageLength = 257;
// A real directory has a few dozen entries; the two size tags come first in sorted files. Only
// this many entries of one directory are looked at, and directories claiming more than
// kMaxEntries entries end the chain.
constexpr std::uint64_t kScanEntries = 1024;
constexpr std::uint64_t kMaxEntries = 65535;
constexpr std::size_t kEntriesPerRead = 64;

struct TiffLayout {
    Endian endian;
    bool bigTiff = false;
    std::size_t countSize() const { return bigTiff ? 8 : 2; }
    std::size_t entrySize() const { return bigTiff ? 20 : 12; }
    std::size_t valueFieldSize() const { return bigTiff ? 8 : 4; }
    std::size_t offsetSize() const { return bigTiff ? 8 : 4; }
};

// The first value of a SHORT, LONG or LONG8 entry, or nothing for another type, a zero count,
// a value beyond the file or a value that does not fit 32 bits.
std::optional<std::uint32_t> entryValue(ByteSource &source, const TiffLayout &layout,
                                        const unsigned char *entry) {
    const Endian &e = layout.endian;
    const std::uint16_t type = e.u16(entry + 2);
    std::size_t elementSize = 0;
    if (type == kTypeShort)
        elementSize = 2;
    else if (type == kTypeLong)
        elementSize = 4;
    else if (type == kTypeLong8 && layout.bigTiff)
        elementSize = 8;
    else
        return std::nullopt;
    const std::uint64_t count = layout.bigTiff ? e.u64(entry + 4) : e.u32(entry + 4);
    if (count == 0)
        return std::nullopt;
    const unsigned char *field = entry + (layout.bigTiff ? 12 : 8);
    std::array<unsigned char, 8> element{};
    // Values that fit in the field are stored in it, left-justified; larger ones elsewhere.
    if (count <= layout.valueFieldSize() / elementSize) {
        std::memcpy(element.data(), field, elementSize);
    } else {
        const std::uint64_t at = layout.bigTiff ? e.u64(field) : e.u32(field);
        if (!fits(source, at, elementSize) || !source.readAt(at, element.data(), elementSize))
            return std::nullopt;
    }
    const std::uint64_t value = e.get(element.data(), elementSize);
    if (value > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Reads forward through a source in windows, for walks over many small blocks.
class Cursor {
public:
    Cursor(ByteSource &source, std::uint64_t pos) : m_source(source), m_pos(pos) {}
    std::uint64_t pos() const { return m_pos; }
    bool byte(std::uint8_t &out) {
        if (m_pos < m_base || m_pos >= m_base + m_length) {
            const std::uint64_t size = m_source.size();
            if (m_pos >= size)
                return false;
            m_length = static_cast<std::size_t>(std::min<std::uint64_t>(m_window.size(), size - m_pos));
            m_base = m_pos;
            if (!m_source.readAt(m_base, m_window.data(), m_length)) {
                m_length = 0;
                return false;
            }
        }
        out = m_window[static_cast<std::size_t>(m_pos - m_base)];
        ++m_pos;
        return true;
    }
    bool bytes(unsigned char *out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!byte(out[i]))
                return false;
        }
        return true;
    }
    void skip(std::uint64_t n) { m_pos = n > UINT64_MAX - m_pos ? UINT64_MAX : m_pos + n; }

private:
    ByteSource &m_source;
    std::uint64_t m_pos;
    std::array<unsigned char, 4096> m_window{};
    std::uint64_t m_base = 0;
    std::size_t m_length = 0;
};

// Skips a run of GIF data sub-blocks up to and including its terminating empty block.
bool skipSubBlocks(Cursor &cursor, std::uint64_t limit) {
    for (;;) {
        std::uint8_t length = 0;
        if (cursor.pos() > limit || !cursor.byte(length))
            return false;
        if (length == 0)
            return true;
        cursor.skip(length);
    }
}

} // namespace

Format sniffFormat(ByteSource &source) {
    std::array<unsigned char, 8> h{};
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(source.size(), h.size()));
    if (!source.readAt(0, h.data(), n))
        return Format::Unknown;
    auto starts = [&](const char *sig, std::size_t len) {
        return n >= len && std::memcmp(h.data(), sig, len) == 0;
    };
    if (starts("\x89PNG\r\n\x1a\n", 8))
        return Format::Png;
    if (starts("\xff\xd8\xff", 3))
        return Format::Jpeg;
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return Format::Gif;
    if (starts("II*\0", 4) || starts("MM\0*", 4) || starts("II+\0", 4) || starts("MM\0+", 4))
        return Format::Tiff;
    if (starts("8BPS", 4))
        return Format::Psd;
    return Format::Unknown;
}

std::optional<ImageSizes> readTiff(ByteSource &source) {
    std::array<unsigned char, 16> header{};
    if (!source.readAt(0, header.data(), 8))
        return std::nullopt;
    TiffLayout layout;
    if (header[0] == 'I' && header[1] == 'I')
        layout.endian.big = false;
    else if (header[0] == 'M' && header[1] == 'M')
        layout.endian.big = true;
    else
        return std::nullopt;
    const Endian &e = layout.endian;
    std::uint64_t offset = 0;
    const std::uint16_t magic = e.u16(header.data() + 2);
    if (magic == 42) {
        offset = e.u32(header.data() + 4);
    } else if (magic == 43) {
        // BigTIFF: offsets are 8 bytes wide, announced in the header.
        if (!source.readAt(8, header.data() + 8, 8))
            return std::nullopt;
        if (e.u16(header.data() + 4) != 8 || e.u16(header.data() + 6) != 0)
            return std::nullopt;
        layout.bigTiff = true;
        offset = e.u64(header.data() + 8);
    } else {
        return std::nullopt;
    }

    ImageSizes images;
    std::set<std::uint64_t> visited;
    std::vector<unsigned char> entries(kEntriesPerRead * layout.entrySize());
    while (offset != 0 && images.size() < kMaxImages) {
        if (!visited.insert(offset).second)
            break; // a loop in the chain
        std::array<unsigned char, 8> countBytes{};
        if (!fits(source, offset, layout.countSize()) ||
            !source.readAt(offset, countBytes.data(), layout.countSize()))
            break;
        const std::uint64_t count = layout.bigTiff ? e.u64(countBytes.data()) : e.u16(countBytes.data());
        if (count > kMaxEntries)
            break;
        const std::uint64_t first = offset + layout.countSize();
        const std::uint64_t nextAt = first + count * layout.entrySize();
        // The whole directory, with its link to the next one, must lie within the file.
        if (!fits(source, first, count * layout.entrySize() + layout.offsetSize()))
            break;

        std::optional<std::uint32_t> width;
        std::optional<std::uint32_t> height;
        const std::uint64_t scan = std::min(count, kScanEntries);
        for (std::uint64_t done = 0; done < scan && !(width && height);) {
            const std::size_t batch =
                static_cast<std::size_t>(std::min<std::uint64_t>(scan - done, kEntriesPerRead));
            if (!source.readAt(first + done * layout.entrySize(), entries.data(), batch * layout.entrySize()))
                break;
            for (std::size_t i = 0; i < batch; ++i) {
                const unsigned char *entry = entries.data() + i * layout.entrySize();
                const std::uint16_t tag = e.u16(entry);
                if (tag == kTagImageWidth && !width)
                    width = entryValue(source, layout, entry);
                else if (tag == kTagImageLength && !height)
                    height = entryValue(source, layout, entry);
            }
            done += batch;
        }
        if (width && height && *width > 0 && *height > 0)
            images.push_back(PixelSize{*width, *height});
        else
            images.push_back(std::nullopt);

        std::array<unsigned char, 8> next{};
        if (!source.readAt(nextAt, next.data(), layout.offsetSize()))
            break;
        offset = layout.bigTiff ? e.u64(next.data()) : e.u32(next.data());
    }
    if (images.empty())
        return std::nullopt;
    return images;
}

std::optional<PixelSize> readPng(ByteSource &source) {
    // Signature 8, then the first chunk: length 4 (13), type "IHDR", width 4, height 4, bit depth,
    // colour type, compression, filter, interlace.
    std::array<unsigned char, 29> h{};
    if (!source.readAt(0, h.data(), h.size()))
        return std::nullopt;
    if (std::memcmp(h.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(h.data() + 8, "\0\0\0\x0dIHDR", 8) != 0)
        return std::nullopt;
    const Endian e{true};
    const std::uint32_t width = e.u32(h.data() + 16);
    const std::uint32_t height = e.u32(h.data() + 20);
    const std::uint8_t depth = h[24];
    const std::uint8_t colour = h[25];
    if (width < 1 || height < 1 || width > 0x7fffffffu || height > 0x7fffffffu)
        return std::nullopt;
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return std::nullopt;
    if (colour != 0 && colour != 2 && colour != 3 && colour != 4 && colour != 6)
        return std::nullopt;
    if (h[26] != 0 || h[27] != 0 || h[28] > 1)
        return std::nullopt;
    return PixelSize{width, height};
}

std::optional<PixelSize> readJpeg(ByteSource &source) {
    // Start of image, then marker segments up to the first frame header. A real file has a few
    // dozen segments before it; a file that claims many more is not measured.
    constexpr int kMaxSegments = 4096;
    std::array<unsigned char, 2> soi{};
    if (!source.readAt(0, soi.data(), soi.size()) || soi[0] != 0xff || soi[1] != 0xd8)
        return std::nullopt;
    const Endian e{true};
    std::uint64_t pos = 2;
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        std::array<unsigned char, 4> m{};
        if (!source.readAt(pos, m.data(), 2) || m[0] != 0xff)
            return std::nullopt;
        const std::uint8_t marker = m[1];
        if (marker == 0xff) { // fill byte before a marker
            pos += 1;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // no length follows
            pos += 2;
            continue;
        }
        if (marker == 0x00 || marker == 0xd8 || marker == 0xd9 || marker == 0xda)
            return std::nullopt; // no frame header before the image data or the end
        if (!source.readAt(pos + 2, m.data() + 2, 2))
            return std::nullopt;
        const std::uint16_t length = e.u16(m.data() + 2);
        if (length < 2)
            return std::nullopt;
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            // Precision 1, height 2, width 2, component count 1.
            std::array<unsigned char, 6> f{};
            if (length < 8 || !source.readAt(pos + 4, f.data(), f.size()))
                return std::nullopt;
            const std::uint16_t height = e.u16(f.data() + 1);
            const std::uint16_t width = e.u16(f.data() + 3);
            if (width == 0 || height == 0 || f[5] == 0) // a height of 0 is only given later, in the scan
                return std::nullopt;
            return PixelSize{width, height};
        }
        pos += 2 + std::uint64_t(length);
    }
    return std::nullopt;
}

std::optional<ImageSizes> readGif(ByteSource &source) {
    // Signature 6, logical screen width 2, height 2, flags, background, aspect; global colour table.
    std::array<unsigned char, 13> h{};
    if (!source.readAt(0, h.data(), h.size()))
        return std::nullopt;
    if (std::memcmp(h.data(), "GIF87a", 6) != 0 && std::memcmp(h.data(), "GIF89a", 6) != 0)
        return std::nullopt;
    const Endian e{false};
    PixelSize screen{e.u16(h.data() + 6), e.u16(h.data() + 8)};
    Cursor cursor(source, h.size());
    if (h[10] & 0x80)
        cursor.skip(3ull << ((h[10] & 7) + 1));

    std::size_t frames = 0;
    while (frames < kMaxImages && cursor.pos() <= kGifScanBytes) {
        std::uint8_t block = 0;
        if (!cursor.byte(block) || block == 0x3b) // the end, or the trailer
            break;
        if (block == 0x21) { // extension: label, then sub-blocks
            std::uint8_t label = 0;
            if (!cursor.byte(label) || !skipSubBlocks(cursor, kGifScanBytes))
                break;
            continue;
        }
        if (block != 0x2c) // not a frame: the rest is unreadable
            break;
        // Frame: left 2, top 2, width 2, height 2, flags; local colour table; code size; sub-blocks.
        std::array<unsigned char, 9> d{};
        if (!cursor.bytes(d.data(), d.size()))
            break;
        if (frames == 0 && (screen.width == 0 || screen.height == 0)) {
            screen.width = std::uint32_t(e.u16(d.data())) + e.u16(d.data() + 4);
            screen.height = std::uint32_t(e.u16(d.data() + 2)) + e.u16(d.data() + 6);
        }
        ++frames;
        if (d[8] & 0x80)
            cursor.skip(3ull << ((d[8] & 7) + 1));
        std::uint8_t codeSize = 0;
        if (!cursor.byte(codeSize) || !skipSubBlocks(cursor, kGifScanBytes))
            break;
    }
    if (frames == 0)
        return std::nullopt;
    std::optional<PixelSize> size;
    if (screen.width > 0 && screen.height > 0)
        size = screen;
    return ImageSizes(frames, size);
}

std::optional<ImageSizes> readImage(ByteSource &source) {
    auto one = [](std::optional<PixelSize> size) -> std::optional<ImageSizes> {
        if (!size)
            return std::nullopt;
        return ImageSizes{size};
    };
    switch (sniffFormat(source)) {
    case Format::Png:
        return one(readPng(source));
    case Format::Jpeg:
        return one(readJpeg(source));
    case Format::Gif:
        return readGif(source);
    case Format::Tiff:
        return readTiff(source);
    case Format::Psd:
        return one(readPsd(source));
    case Format::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<PixelSize> readPsd(ByteSource &source) {
    // Signature 4, version 2, reserved 6, channels 2, height 4, width 4, depth 2, colour mode 2.
    std::array<unsigned char, 26> h{};
    if (!source.readAt(0, h.data(), h.size()))
        return std::nullopt;
    if (std::memcmp(h.data(), "8BPS", 4) != 0)
        return std::nullopt;
    const Endian e{true};
    const std::uint16_t version = e.u16(h.data() + 4);
    std::uint32_t maxSide = 0;
    if (version == 1)
        maxSide = 30000;
    else if (version == 2)
        maxSide = 300000;
    else
        return std::nullopt;
    const std::uint16_t channels = e.u16(h.data() + 12);
    const std::uint32_t height = e.u32(h.data() + 14);
    const std::uint32_t width = e.u32(h.data() + 18);
    const std::uint16_t depth = e.u16(h.data() + 22);
    const std::uint16_t mode = e.u16(h.data() + 24);
    if (channels < 1 || channels > 56)
        return std::nullopt;
    if (depth != 1 && depth != 8 && depth != 16 && depth != 32)
        return std::nullopt;
    // Bitmap, greyscale, indexed, RGB, CMYK, multichannel, duotone, Lab.
    if (mode > 9 || mode == 5 || mode == 6)
        return std::nullopt;
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return std::nullopt;
    return PixelSize{width, height};
}

} // namespace platform::imageheaders
