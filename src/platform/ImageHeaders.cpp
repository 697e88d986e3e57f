#include "platform/ImageHeaders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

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

// Reads through a block of the source kept in memory, for walks over many small structures that
// often lie close together: a read that falls in the block costs nothing, and any read of up to a
// block's length costs at most one read of the source. Blocks are 4 KiB: a larger block makes every
// read of structures lying far apart dearer, while those lying close together take few reads anyway.
class Window {
public:
    explicit Window(ByteSource &source) : m_source(source) {}
    ByteSource &source() { return m_source; }
    // Reads exactly `n` bytes at `offset`; false when they are not all there.
    bool read(std::uint64_t offset, void *out, std::size_t n) {
        if (offset >= m_base && n <= m_length && offset - m_base <= m_length - n) {
            if (n > 0)
                std::memcpy(out, m_block.data() + (offset - m_base), n);
            return true;
        }
        if (!fits(m_source, offset, n))
            return false;
        if (n > m_block.size())
            return m_source.readAt(offset, out, n);
        const std::size_t length =
            static_cast<std::size_t>(std::min<std::uint64_t>(m_block.size(), m_source.size() - offset));
        if (!m_source.readAt(offset, m_block.data(), length)) {
            m_length = 0;
            return false;
        }
        m_base = offset;
        m_length = length;
        std::memcpy(out, m_block.data(), n);
        return true;
    }

private:
    ByteSource &m_source;
    std::array<unsigned char, 4096> m_block{};
    std::uint64_t m_base = 0;
    std::size_t m_length = 0;
};

// TIFF field types that may carry an image width or length, and their element sizes.
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTypeLong8 = 16;
constexpr std::uint16_t kTagImageWidth = 256;
constexpr std::uint16_t kTagImageLength = 257;
// A real directory has a few dozen entries; the two size tags come first in sorted files (the
// only smaller tags are the two subfile types). Only this many entries of one directory are
// looked at, and directories claiming more than
// kMaxEntries entries end the chain. The first read of a directory takes kHeadEntries entries.
constexpr std::uint64_t kScanEntries = 256;
constexpr std::uint64_t kMaxEntries = 65535;
constexpr std::uint64_t kHeadEntries = 64;

// The directory offsets met on a page chain: open addressing over a table of powers of two, where 0
// (which ends a chain, so is never a directory) marks a free slot.
class OffsetSet {
public:
    bool contains(std::uint64_t key) const {
        if (m_slots.empty())
            return false;
        for (std::size_t i = slot(key);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i] == key)
                return true;
            if (m_slots[i] == 0)
                return false;
        }
    }

    // `key` must not be there yet.
    void insert(std::uint64_t key) {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        std::size_t i = slot(key);
        while (m_slots[i] != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = key;
        ++m_count;
    }

private:
    // Multiplicative hashing: the product's high bits mix all of the key's bits.
    std::size_t slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> m_shift);
    }

    void grow() {
        const std::vector<std::uint64_t> previousSlots =
            std::exchange(m_slots, std::vector<std::uint64_t>(m_slots.empty() ? 64 : m_slots.size() * 2, 0));
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const std::uint64_t key : previousSlots) {
            if (key != 0)
                insert(key);
        }
    }
    int m_shift = 64;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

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
std::optional<std::uint32_t> entryValue(Window &window, const TiffLayout &layout,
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
        if (!window.read(at, element.data(), elementSize))
            return std::nullopt;
    }
    const std::uint64_t value = e.get(element.data(), elementSize);
    if (value > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Forward walks through a source, byte by byte, over its window.
class Cursor {
public:
    Cursor(ByteSource &source, std::uint64_t pos) : m_window(source), m_pos(pos) {}
    std::uint64_t pos() const { return m_pos; }
    bool byte(std::uint8_t &out) {
        if (!m_window.read(m_pos, &out, 1))
            return false;
        ++m_pos;
        return true;
    }
    bool bytes(unsigned char *out, std::size_t n) {
        if (!m_window.read(m_pos, out, n))
            return false;
        m_pos += n;
        return true;
    }
    void skip(std::uint64_t n) { m_pos = n > UINT64_MAX - m_pos ? UINT64_MAX : m_pos + n; }

private:
    Window m_window;
    std::uint64_t m_pos;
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

    const std::size_t countSize = layout.countSize();
    const std::size_t entrySize = layout.entrySize();
    const std::size_t linkSize = layout.offsetSize();
    ImageSizes images;
    OffsetSet visited;
    Window window(source);
    Window values(source); // values stored out of line, which often lie together away from directories
    std::vector<unsigned char> directory;
    // The chain ends at a link of 0 or at a page met before.
    while (offset != 0 && !visited.contains(offset)) {
        // A chain longer than any real file: its last page is not reached. (Asked before the page
        // is taken in, so that a chain one page too long costs no more memory than the longest.)
        if (images.size() == kMaxImages)
            return std::nullopt;
        visited.insert(offset);
        // One read takes the entry count with the first entries and, for a directory of usual
        // size, the whole of it up to the link to the next one.
        if (!fits(source, offset, countSize))
            break;
        const std::size_t headSize = static_cast<std::size_t>(
            std::min<std::uint64_t>(source.size() - offset, countSize + kHeadEntries * entrySize + linkSize));
        directory.resize(headSize);
        if (!window.read(offset, directory.data(), headSize))
            break;
        const std::uint64_t count = layout.bigTiff ? e.u64(directory.data()) : e.u16(directory.data());
        if (count > kMaxEntries)
            break;
        // The whole directory, with its link to the next one, must lie within the file.
        const std::uint64_t linkAt = countSize + count * entrySize;
        if (!fits(source, offset, linkAt + linkSize))
            break;
        // Each size tag is taken from its first entry only; the entries are read at most once.
        const std::uint64_t scan = std::min(count, kScanEntries);
        std::optional<std::uint32_t> width;
        std::optional<std::uint32_t> height;
        bool widthSeen = false;
        bool heightSeen = false;
        auto scanEntries = [&](std::uint64_t from, std::uint64_t to) {
            for (std::uint64_t i = from; i < to && !(widthSeen && heightSeen); ++i) {
                const unsigned char *entry = directory.data() + countSize + i * entrySize;
                const std::uint16_t tag = e.u16(entry);
                if (tag == kTagImageWidth && !widthSeen) {
                    widthSeen = true;
                    width = entryValue(values, layout, entry);
                } else if (tag == kTagImageLength && !heightSeen) {
                    heightSeen = true;
                    height = entryValue(values, layout, entry);
                }
            }
        };
        const std::uint64_t inHead = std::min<std::uint64_t>(scan, (headSize - countSize) / entrySize);
        scanEntries(0, inHead);
        // What the first read left out: the rest of the entries to look at, unless both sizes were
        // found, in one more read that takes the link too where it follows them.
        const std::uint64_t restTo = (widthSeen && heightSeen) ? inHead : scan;
        if (restTo > inHead) {
            const std::uint64_t end =
                count <= kScanEntries ? linkAt + linkSize : countSize + restTo * entrySize;
            directory.resize(static_cast<std::size_t>(end));
            if (!window.read(offset + headSize, directory.data() + headSize,
                             static_cast<std::size_t>(end - headSize)))
                break;
        }
        scanEntries(inHead, restTo);
        if (width && height && *width > 0 && *height > 0)
            images.push_back(PixelSize{*width, *height});
        else
            images.push_back(std::nullopt);

        std::array<unsigned char, 8> link{};
        if (linkAt + linkSize <= directory.size())
            std::memcpy(link.data(), directory.data() + linkAt, linkSize);
        else if (!window.read(offset + linkAt, link.data(), linkSize))
            break;
        offset = layout.bigTiff ? e.u64(link.data()) : e.u32(link.data());
    }
    // A walk stopped by the budget tells nothing of the pages after the last one read.
    if (images.empty() || source.outOfBudget())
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
    // dozen segments before it, and fill bytes are rare; a file that claims many more of either, or
    // whose segments take more than kMaxReads reads of the file to get past, is not measured.
    constexpr int kMaxSegments = 65536;
    constexpr std::uint64_t kMaxFillBytes = 1 << 20;
    constexpr std::uint64_t kMaxReads = 1024;
    const std::uint64_t readsBefore = source.reads();
    std::array<unsigned char, 2> soi{};
    if (!source.readAt(0, soi.data(), soi.size()) || soi[0] != 0xff || soi[1] != 0xd8)
        return std::nullopt;
    const Endian e{true};
    Cursor cursor(source, 2);
    std::uint64_t fillBytes = 0;
    for (int segment = 0; segment < kMaxSegments && source.reads() - readsBefore <= kMaxReads; ++segment) {
        std::uint8_t marker = 0;
        if (!cursor.byte(marker) || marker != 0xff || !cursor.byte(marker))
            return std::nullopt;
        while (marker == 0xff) { // fill bytes before a marker
            if (++fillBytes > kMaxFillBytes || !cursor.byte(marker))
                return std::nullopt;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) // no length follows
            continue;
        if (marker == 0x00 || marker == 0xd8 || marker == 0xd9 || marker == 0xda)
            return std::nullopt; // no frame header before the image data or the end
        std::array<unsigned char, 2> l{};
        if (!cursor.bytes(l.data(), l.size()))
            return std::nullopt;
        const std::uint16_t length = e.u16(l.data());
        if (length < 2)
            return std::nullopt;
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            // Precision 1, height 2, width 2, component count 1.
            std::array<unsigned char, 6> f{};
            if (length < 8 || !cursor.bytes(f.data(), f.size()))
                return std::nullopt;
            const std::uint16_t height = e.u16(f.data() + 1);
            const std::uint16_t width = e.u16(f.data() + 3);
            if (width == 0 || height == 0 || f[5] == 0) // a height of 0 is only given later, in the scan
                return std::nullopt;
            return PixelSize{width, height};
        }
        cursor.skip(length - 2u);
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

    // Extensions up to the first frame.
    for (;;) {
        std::uint8_t block = 0;
        if (cursor.pos() > kGifScanBytes || !cursor.byte(block) || block == 0x3b) // the trailer
            return std::nullopt;
        if (block == 0x2c)
            break;
        std::uint8_t label = 0;
        if (block != 0x21 || !cursor.byte(label) || !skipSubBlocks(cursor, kGifScanBytes))
            return std::nullopt; // neither an extension nor a frame: the rest is unreadable
    }
    // Frame: left 2, top 2, width 2, height 2, flags.
    std::array<unsigned char, 9> d{};
    if (!cursor.bytes(d.data(), d.size()))
        return std::nullopt;
    if (screen.width == 0 || screen.height == 0) {
        screen.width = std::uint32_t(e.u16(d.data())) + e.u16(d.data() + 4);
        screen.height = std::uint32_t(e.u16(d.data() + 2)) + e.u16(d.data() + 6);
    }
    if (screen.width == 0 || screen.height == 0)
        return ImageSizes{std::nullopt};
    return ImageSizes{screen};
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
