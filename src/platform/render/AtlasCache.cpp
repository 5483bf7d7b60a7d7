/*
 * Turns a painted atlas into one binary file and back. The file starts with the key text, followed
 * by five 32-bit numbers (width, height, picture count, regular and bold glyph counts), the pixels
 * in chunks, the pictures and the two glyph tables. Write appends these parts through Writer, and
 * Read takes them in the same order through Reader, so a change to one side needs the same change
 * on the other and a new LAYOUT. Nothing in the body is tagged: a field is known only by its
 * position.
 */
#include "platform/render/AtlasCache.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>

#include "platform/render/RenderAssets.h"
#include "platform/store/AtomicFile.h"

namespace eng {

namespace {

// Raised whenever the layout below changes, so an old file is a miss.
constexpr const char* LAYOUT = "hud atlas, layout 1";
// Bit 15 of a chunk header marks a run. MOST_IN_CHUNK is the largest count that leaves this bit
// clear, so a literal chunk cannot be taken for a run.
constexpr uint32_t RUN_FLAG = 0x8000;
constexpr uint32_t MOST_IN_CHUNK = 0x7FFF;
// Read and ReadPictures refuse larger numbers, so a damaged count cannot start a huge allocation
// or a very long loop.
constexpr size_t MOST_PICTURES = 4096;
constexpr size_t MOST_GLYPHS = 4096;
constexpr size_t LONGEST_NAME = 256;

// 64-bit FNV-1a, wrapping modulo 2^64. It serves to tell font files apart in the key; empty input
// gives the starting value.
uint64_t Fnv1a(std::span<const unsigned char> bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
    return hash;
}

// Fills the digits from the last to the first, so the width stays 16 with leading zeros: 0x1F ends
// in "1f" after fourteen zeros.
std::string Hex(uint64_t value) {
    static const char* DIGITS = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = DIGITS[value & 0xF];
    return text;
}

class Writer {
public:
    // Copies memory as it lies, in the machine's own byte order, which is why the key names that
    // order.
    void Bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
    void U32(uint32_t value) { Bytes(&value, sizeof value); }
    void Floats(std::initializer_list<float> values) {
        for (float v : values) Bytes(&v, sizeof v);
    }
    std::string& Text() { return out_; }

private:
    std::string out_;
};

// Every read is checked against the end; one that would pass it fails the whole file.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool Bytes(void* data, size_t size) {
        // Compares with what is left instead of adding to at_, so a huge size cannot wrap round. A
        // failure leaves at_ in place, and ok_ stays false whatever later reads do; U32 and F32
        // then give zero, so callers may read several values and check Ok once.
        if (size > in_.size() - at_) return ok_ = false;
        std::memcpy(data, in_.data() + at_, size);
        at_ += size;
        return true;
    }
    uint32_t U32() {
        uint32_t value = 0;
        Bytes(&value, sizeof value);
        return value;
    }
    float F32() {
        float value = 0.0f;
        Bytes(&value, sizeof value);
        return value;
    }
    // Braces evaluate their items from left to right, so x is read before y. A call with
    // parentheses would not promise that order.
    Vec2 V2() { return {F32(), F32()}; }
    bool Ok() const { return ok_; }
    bool AtEnd() const { return ok_ && at_ == in_.size(); }

private:
    std::string_view in_;
    size_t at_ = 0;
    bool ok_ = true;
};

// Pixels as chunks: a 16-bit count, with its top bit for a run of one pixel repeated (the
// pixel follows once) or else that many pixels as they are. Most of the atlas is margin and
// flat colour: it keeps about a fifth of the bytes and reads back at memory speed.
void WritePixels(Writer& w, const PixelImage& image) {
    // Whole pixels as 32-bit words, so one comparison covers all four channels. The image must
    // hold exactly width x height x 4 bytes.
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
    std::memcpy(pixels.data(), image.rgba.data(), image.rgba.size());
    // Pixels from literal up to i have been scanned but not yet written.
    size_t i = 0, literal = 0;
    // Writes the waiting pixels before end, split at the chunk limit: 40000 pixels become chunks
    // of 32767 and 7233. It does not move literal; the caller does.
    auto flush = [&](size_t end) {
        for (size_t at = literal; at < end;) {
            const size_t n = std::min<size_t>(end - at, MOST_IN_CHUNK);
            w.U32(static_cast<uint32_t>(n));
            w.Bytes(&pixels[at], n * 4);
            at += n;
        }
    };
    while (i < pixels.size()) {
        size_t j = i + 1;
        while (j < pixels.size() && pixels[j] == pixels[i] && j - i < MOST_IN_CHUNK) ++j;
        // A run costs 8 bytes, header and pixel, the same as two plain pixels, so only three or
        // more gain. For A B B C C C C the first three wait as literals, then go out as a chunk of
        // 3 followed by a run of 4.
        if (j - i < 3) {
            i = j;
            continue;
        }
        flush(i);
        w.U32(RUN_FLAG | static_cast<uint32_t>(j - i));
        w.Bytes(&pixels[i], 4);
        i = literal = j;
    }
    flush(pixels.size());
}

// The image must already have its full size. An empty chunk is refused because the loop would not
// advance, and one larger than the space left because it would write past the pixels.
bool ReadPixels(Reader& r, PixelImage& image) {
    const size_t total = static_cast<size_t>(image.width) * image.height;
    uint8_t* out = image.rgba.data();
    for (size_t at = 0; at < total;) {
        const uint32_t chunk = r.U32();
        const size_t n = chunk & ~RUN_FLAG;
        if (!r.Ok() || n == 0 || n > total - at) return false;
        if (chunk & RUN_FLAG) {
            uint8_t pixel[4];
            if (!r.Bytes(pixel, 4)) return false;
            for (size_t k = 0; k < n; ++k) std::memcpy(out + (at + k) * 4, pixel, 4);
        } else if (!r.Bytes(out + at * 4, n * 4)) {
            return false;
        }
        at += n;
    }
    return true;
}

// Each glyph takes 44 bytes: code point, slot and nine floats. The number of glyphs stands in the
// file's header, not here.
void WriteGlyphs(Writer& w, const GlyphTable& glyphs) {
    for (const auto& [cp, g] : glyphs) {
        w.U32(cp);
        w.U32(static_cast<uint32_t>(g.slot));
        w.Floats({g.uvMin.x, g.uvMin.y, g.uvMax.x, g.uvMax.y, g.planeMin.x, g.planeMin.y, g.planeMax.x, g.planeMax.y,
                  g.advance});
    }
}

// Stops at the first failed read and may leave a half-filled glyph behind; Read then drops the
// whole contents.
bool ReadGlyphs(Reader& r, size_t count, GlyphTable& glyphs) {
    for (size_t i = 0; i < count && r.Ok(); ++i) {
        const uint32_t cp = r.U32();
        Glyph& g = glyphs[cp];
        g.slot = static_cast<int>(r.U32());
        g.uvMin = r.V2();
        g.uvMax = r.V2();
        g.planeMin = r.V2();
        g.planeMax = r.V2();
        g.advance = r.F32();
    }
    return r.Ok();
}

bool ReadPictures(Reader& r, size_t count, std::map<std::string, Picture>& pictures) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t length = r.U32();
        // The length is checked before the string is made, since it comes straight from the file.
        if (!r.Ok() || length > LONGEST_NAME) return false;
        std::string name(length, '\0');
        if (!r.Bytes(name.data(), length)) return false;
        Picture& p = pictures[name];
        p.uvMin = r.V2();
        p.uvMax = r.V2();
        p.size = r.V2();
        p.border = Vec4{r.F32(), r.F32(), r.F32(), r.F32()};
    }
    return r.Ok();
}

}  // namespace

// Without a folder both file_ and key_ stay empty, which Usable reports and Read and Write test
// first.
AtlasCache::AtlasCache(const AtlasCachePlace& place, const Font& regular, const Font& bold) {
    if (place.folder.empty()) return;
    file_ = place.folder / FILE_NAME;
    const char* order = std::endian::native == std::endian::little ? "little-endian" : "big-endian";
    key_ = std::string(LAYOUT) + ", " + order + "; painters " + place.paintersKey + "; fonts " +
           Hex(Fnv1a(regular.Bytes())) + " " + Hex(Fnv1a(bold.Bytes())) + "\n";
}

bool AtlasCache::Usable() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return !file_.empty();
#endif
}

std::optional<AtlasContents> AtlasCache::Read() const {
    if (!Usable()) return std::nullopt;
    std::ifstream file(file_, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    // A failed tellg gives -1, which also ends here as a miss.
    if (size < static_cast<std::streamoff>(key_.size())) return std::nullopt;
    std::string key(key_.size(), '\0');
    file.seekg(0);
    if (!file.read(key.data(), static_cast<std::streamsize>(key.size())) || key != key_) return std::nullopt;
    std::string body(static_cast<size_t>(size) - key.size(), '\0');
    if (!file.read(body.data(), static_cast<std::streamsize>(body.size()))) return std::nullopt;
    Reader r(body);
    const uint32_t width = r.U32(), height = r.U32();
    const uint32_t pictures = r.U32(), regular = r.U32(), bold = r.U32();
    // Checked before the image is allocated from these numbers.
    const bool sane = width > 0 && width <= RenderAssets::ATLAS_WIDTH && height > 0 &&
                      height <= RenderAssets::ATLAS_MAX_HEIGHT && pictures <= MOST_PICTURES && regular <= MOST_GLYPHS &&
                      bold <= MOST_GLYPHS;
    if (!r.Ok() || !sane) return std::nullopt;
    AtlasContents contents;
    contents.image = PixelImage(static_cast<int>(width), static_cast<int>(height));
    // && runs the readers from left to right, in the order Write used, and stops at the first
    // failure. AtEnd also turns away a file with bytes left over.
    const bool whole = ReadPixels(r, contents.image) && ReadPictures(r, pictures, contents.pictures) &&
                       ReadGlyphs(r, regular, contents.regular) && ReadGlyphs(r, bold, contents.bold) && r.AtEnd();
    if (!whole) return std::nullopt;
    return contents;
}

bool AtlasCache::Write(const PixelImage& image, const std::map<std::string, Picture>& pictures,
                       const GlyphTable& regular, const GlyphTable& bold, std::string* error) const {
    // Having no place to keep the atlas is not a failure, so the caller gets no error to report.
    if (!Usable()) return true;
    Writer w;
    // No length goes before the key: Read compares as many bytes as its own key has.
    w.Bytes(key_.data(), key_.size());
    w.U32(static_cast<uint32_t>(image.width));
    w.U32(static_cast<uint32_t>(image.height));
    w.U32(static_cast<uint32_t>(pictures.size()));
    w.U32(static_cast<uint32_t>(regular.size()));
    w.U32(static_cast<uint32_t>(bold.size()));
    WritePixels(w, image);
    for (const auto& [name, p] : pictures) {
        w.U32(static_cast<uint32_t>(name.size()));
        w.Bytes(name.data(), name.size());
        w.Floats({p.uvMin.x, p.uvMin.y, p.uvMax.x, p.uvMax.y, p.size.x, p.size.y, p.border.x, p.border.y, p.border.z,
                  p.border.w});
    }
    WriteGlyphs(w, regular);
    WriteGlyphs(w, bold);
    // A write cut short by a kill leaves a temporary copy of some megabytes: the data folder is
    // this process's alone (it holds the folder's lock), so any such copy is a leftover.
    AtomicFile::RemoveLeftovers(file_);
    std::string problem;
    if (AtomicFile::Write(file_, w.Text(), problem)) return true;
    if (error) *error = problem;
    return false;
}

}  // namespace eng
