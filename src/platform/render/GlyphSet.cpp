/*
 * Renders a font's glyphs into distance-field images and tracks where they end up in the atlas.
 * Bake fills the glyph table and queues the images, AddTo moves them to the packer and keeps the
 * slot numbers, and Resolve copies each slot's UVs back once the packer has placed them. Find then
 * serves lookups from the same table.
 */
#include "platform/render/GlyphSet.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr uint32_t EXTRA_SIGNS[] = {0xB0, 0xD7, 0x2022, 0x2026};

PixelImage FieldImage(const GlyphField& field) {
    PixelImage image(field.width, field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float d = field.distance[static_cast<size_t>(y) * field.width + x];
            // Distance is negative inside the outline: d = -8 gives 1, d = 0 gives 0.5, and d = 4
            // gives 0.25, stored as 64.
            float alpha = glm::clamp(0.5f - d / (2.0f * GlyphSet::PADDING), 0.0f, 1.0f);
            uint8_t* p = image.Pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return image;
}

}  // namespace

void GlyphSet::Bake() {
    std::vector<uint32_t> codepoints;
    for (uint32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    codepoints.insert(codepoints.end(), std::begin(EXTRA_SIGNS), std::end(EXTRA_SIGNS));
    for (uint32_t cp : codepoints) {
        // A sign the font lacks stays out of the table, so Find falls back to '?'.
        if (cp != ' ' && !font_->HasGlyph(cp)) continue;
        Glyph glyph;
        glyph.advance = font_->Advance(cp);
        GlyphField field = font_->Field(cp, BAKE_SIZE, PADDING);
        if (field.width > 0) {
            glyph.planeMin = field.offset / BAKE_SIZE;
            glyph.planeMax = (field.offset + Vec2(field.width, field.height)) / BAKE_SIZE;
            baked_.emplace_back(cp, FieldImage(field));
        }
        glyphs_[cp] = glyph;
    }
}

void GlyphSet::AddTo(AtlasPacker& packer) {
    for (auto& [cp, image] : baked_) glyphs_[cp].slot = packer.Add(std::move(image));
    baked_.clear();
}

void GlyphSet::Resolve(const AtlasPacker& packer) {
    for (auto& [cp, glyph] : glyphs_) {
        // Glyphs without a field were never packed; their UVs stay as they are.
        if (glyph.slot < 0) continue;
        const AtlasSlot& slot = packer.Slot(glyph.slot);
        glyph.uvMin = slot.uvMin;
        glyph.uvMax = slot.uvMax;
    }
}

const Glyph& GlyphSet::Find(uint32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    // Static, so the returned reference outlives the call.
    static const Glyph BLANK;
    auto fallback = glyphs_.find('?');
    return fallback != glyphs_.end() ? fallback->second : BLANK;
}

}  // namespace eng
