/*
 * Reads TrueType fonts and turns characters into signed distance fields, alone or joined into a
 * line. Font::Load is the way to get a Font; its metrics are scaled to em units, so callers
 * multiply by the pixel size. TextShape decodes the text, places one field per character along a
 * pen, merges them into a single grid and returns a Shape that samples it. The body of
 * stb_truetype is compiled here too, so no other source in the program should define its
 * implementation macro.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace eng {

namespace {

// The field byte that lies on the outline; larger values are inside the glyph.
constexpr uint8_t ON_EDGE = 128;

bool ContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// A byte that does not start a whole, well-formed sequence becomes '?', and decoding resumes at
// the very next byte, so the text after the damage is kept.
std::vector<uint32_t> Utf8Codepoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // How many continuation bytes the lead byte announces, or -1 when it cannot start a
        // sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra
        // bytes. C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && ContinuationByte(next);
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : '?');
        i += valid ? extra + 1 : 1;
    }
    return out;
}

// info points into data, so data must not be resized or released while info is in use.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 1.0f;  // font units to em
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    ascent_ = ascent * impl_->emScale;
    descent_ = descent * impl_->emScale;
    lineGap_ = gap * impl_->emScale;
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    auto impl = std::make_unique<Impl>();
    // The file is opened at its end, so the position is its size. A missing, empty or half-read
    // file leaves data empty and meets the same error below.
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size > 0) {
        impl->data.resize(static_cast<size_t>(size));
        file.seekg(0);
        if (!file.read(reinterpret_cast<char*>(impl->data.data()), size)) impl->data.clear();
    }
    int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&impl->info, impl->data.data(), offset) == 0) {
        if (error) *error = "cannot read the font " + path;
        return nullptr;
    }
    impl->emScale = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

std::span<const unsigned char> Font::Bytes() const { return impl_->data; }

// Index 0 is the font's glyph for missing characters.
bool Font::HasGlyph(uint32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) != 0;
}

float Font::Advance(uint32_t codepoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codepoint), &advance, &bearing);
    return advance * impl_->emScale;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right)) *
           impl_->emScale;
}

// The field's bytes fall by perPixel for each pixel away from the outline. With padding 8 that is
// 16 a pixel, so 128 at the edge reaches 0 just 8 pixels out, and a byte of 192 becomes (128 -
// 192) / 16 = -4, inside.
GlyphField Font::Field(uint32_t codepoint, float pixelSize, int padding) const {
    GlyphField field;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    float perPixel = static_cast<float>(ON_EDGE) / static_cast<float>(std::max(padding, 1));
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&impl_->info, scale, static_cast<int>(codepoint), padding, ON_EDGE,
                                               perPixel, &w, &h, &xoff, &yoff);
    // A character without an outline, such as a space, gives a field of zero width.
    if (!sdf) return field;
    field.width = w;
    field.height = h;
    // stb measures yoff downwards from the baseline to the top row. With yoff -40 and h 50 the
    // bottom lies 10 below the baseline, so the offset is -10.
    field.offset = Vec2(static_cast<float>(xoff), static_cast<float>(-(yoff + h)));
    field.distance.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < field.distance.size(); ++i)
        field.distance[i] = (static_cast<float>(ON_EDGE) - sdf[i]) / perPixel;
    stbtt_FreeSDF(sdf, nullptr);
    return field;
}

namespace {

// One distance grid for a whole line of glyphs, with Y up from its bottom row.
struct TextGrid {
    int width = 0, height = 0;
    std::vector<float> distance;
    float padding = 0.0f;
    Vec2 origin{0.0f};  // where grid cell (0, 0) sits in picture pixels

    float At(int x, int y) const { return distance[static_cast<size_t>(y) * width + x]; }
    float Sample(Vec2 p) const {
        // Cell values belong to pixel centres, hence the half-pixel shift.
        Vec2 g = p - origin - Vec2(0.5f);
        Vec2 clamped = glm::clamp(g, Vec2(0.0f), Vec2(width - 1, height - 1));
        // Beyond the grid the distance to it is added to the edge value, so the result keeps
        // growing instead of staying flat.
        float outside = glm::length(g - clamped);
        int x0 = static_cast<int>(clamped.x), y0 = static_cast<int>(clamped.y);
        int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
        Vec2 f = clamped - Vec2(x0, y0);
        // Y points up here, so top blends the lower row y0 and bottom the row above it.
        float top = glm::mix(At(x0, y0), At(x1, y0), f.x), bottom = glm::mix(At(x0, y1), At(x1, y1), f.x);
        return glm::mix(top, bottom, f.y) + outside;
    }
};

struct PlacedField {
    GlyphField field;
    Vec2 corner;  // bottom-left in line pixels
};

// Keeps the smaller distance per cell, which joins the glyphs where their padding overlaps. Field
// rows run downwards and grid rows upwards, so the row is flipped. lineMin must be the lowest
// corner of all glyphs, or the indices would go negative.
void Stamp(TextGrid& grid, const PlacedField& placed, Vec2 lineMin) {
    const GlyphField& f = placed.field;
    Vec2 at = placed.corner - lineMin;
    for (int row = 0; row < f.height; ++row) {
        for (int col = 0; col < f.width; ++col) {
            int gx = col + static_cast<int>(at.x), gy = (f.height - 1 - row) + static_cast<int>(at.y);
            float& cell = grid.distance[static_cast<size_t>(gy) * grid.width + gx];
            cell = std::min(cell, f.distance[static_cast<size_t>(row) * f.width + col]);
        }
    }
}

}  // namespace

Shape TextShape(const Font& font, const std::string& text, float pixelSize, Vec2 center, int padding) {
    std::vector<PlacedField> placed;
    float pen = 0.0f;
    uint32_t previous = 0;
    Vec2 lo(1e9f), hi(-1e9f);
    for (uint32_t cp : Utf8Codepoints(text)) {
        if (previous) pen += font.Kerning(previous, cp) * pixelSize;
        PlacedField glyph{font.Field(cp, pixelSize, padding), Vec2(0.0f)};
        // Only the glyph's place is rounded, so that it falls on whole grid cells; pen keeps its
        // fraction, and rounding errors do not add up along the line.
        glyph.corner = Vec2(std::round(pen), 0.0f) + glyph.field.offset;
        if (glyph.field.width > 0) {
            lo = glm::min(lo, glyph.corner);
            hi = glm::max(hi, glyph.corner + Vec2(glyph.field.width, glyph.field.height));
            placed.push_back(std::move(glyph));
        }
        pen += font.Advance(cp) * pixelSize;
        previous = cp;
    }
    // Nothing with ink: an empty box, and every point is far outside.
    if (placed.empty()) return {[](Vec2) { return 1e9f; }, Vec2(0.0f), Vec2(0.0f)};
    auto grid = std::make_shared<TextGrid>();
    grid->width = static_cast<int>(hi.x - lo.x);
    grid->height = static_cast<int>(hi.y - lo.y);
    grid->padding = static_cast<float>(padding);
    // Cells no glyph covers hold the padding, the largest distance a field can give.
    grid->distance.assign(static_cast<size_t>(grid->width) * grid->height, grid->padding);
    for (const PlacedField& glyph : placed) Stamp(*grid, glyph, lo);
    // The ink box is the grid less its padding margin on every side.
    Vec2 inkCenter = (lo + hi) * 0.5f - lo;
    // A whole-pixel origin makes pixel centres hit grid cells exactly, so the word is not blurred;
    // it may sit up to half a pixel off center on each axis.
    grid->origin = glm::round(center - inkCenter);
    Vec2 min = grid->origin, max = grid->origin + Vec2(grid->width, grid->height);
    // The function shares ownership of the grid, so the shape stays valid after this call and when
    // copied.
    return {[grid](Vec2 p) { return grid->Sample(p); }, min, max};
}

}  // namespace eng
