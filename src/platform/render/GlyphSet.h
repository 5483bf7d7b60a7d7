#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/AtlasPacker.h"
#include "platform/render/Font.h"

namespace eng {

struct Glyph {
    int slot = -1;  // atlas slot of its distance field; -1 for blanks
    Vec2 uvMin{0.0f}, uvMax{0.0f};
    Vec2 planeMin{0.0f}, planeMax{0.0f};  // field corners relative to the pen, em units, Y up
    float advance = 0.0f;
};

using GlyphTable = std::unordered_map<uint32_t, Glyph>;

// The glyphs of one font as distance fields in the atlas. A field's alpha is 0.5 on the
// outline, rising inside; one unit of alpha spans 2 * PADDING pixels at BAKE_SIZE.
class GlyphSet {
public:
    static constexpr float BAKE_SIZE = 64.0f;
    static constexpr int PADDING = 8;

    explicit GlyphSet(const Font& font) : font_(&font) {}
    // Glyphs baked and placed before, as a cached atlas keeps them.
    GlyphSet(const Font& font, GlyphTable glyphs) : font_(&font), glyphs_(std::move(glyphs)) {}
    // Printable ASCII plus a few signs the HUD uses; CPU only, so fonts bake side by side.
    void Bake();
    // Hands the baked fields to the packer, then, once it has packed, takes their places.
    void AddTo(AtlasPacker& packer);
    void Resolve(const AtlasPacker& packer);
    // The glyph of a codepoint, or of '?' when the font lacks it.
    const Glyph& Find(uint32_t codepoint) const;
    const Font& Face() const { return *font_; }
    const GlyphTable& Table() const { return glyphs_; }
    // Alpha per em of distance, to turn an outline width into a field threshold.
    static float AlphaPerEm() { return BAKE_SIZE / (2.0f * PADDING); }

private:
    const Font* font_;
    GlyphTable glyphs_;
    std::vector<std::pair<uint32_t, PixelImage>> baked_;
};

}  // namespace eng
