#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ArtBook.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphSet.h"

namespace eng {

// A named picture of the atlas. A picture with a border is drawn nine-sliced: its corners
// keep their size and its edges and middle stretch.
struct Picture {
    Vec2 uvMin{0.0f}, uvMax{0.0f};  // V = 0 at the picture's top row
    Vec2 size{0.0f};                 // pixels, which is also its natural size in canvas units
    Vec4 border{0.0f};               // left, bottom, right, top, pixels
};

// Everything the GPU passes sample: one atlas image with the pictures the game paints, the
// engine's own plain white one, and the distance fields of the two HUD fonts. Built on the
// CPU, no GL needed.
class RenderAssets {
public:
    static constexpr int ATLAS_WIDTH = 2048;
    static constexpr int ATLAS_MAX_HEIGHT = 4096;

    // Paints every group of `art` (side by side; they join the atlas in their order). Null
    // with the reason when a font cannot be read or the atlas overflows.
    static std::unique_ptr<RenderAssets> Build(const std::string& regularFontPath, const std::string& boldFontPath,
                                               const std::vector<PaintArt>& art, std::string* error);
    // DejaVu Sans from the assets folder (shipped with the game data), else the system's copy.
    static std::string DefaultFontPath(bool bold);

    const PixelImage& Atlas() const { return packer_.Image(); }
    // The picture of a name; the empty name is plain white. Null for an unknown name.
    const Picture* FindPicture(const std::string& name) const;
    std::vector<std::string> PictureNames() const;
    const GlyphSet& Glyphs(bool bold) const { return bold ? *boldGlyphs_ : *regularGlyphs_; }

private:
    RenderAssets() = default;
    bool Assemble(const std::vector<PaintArt>& paintGroups, std::string* error);

    std::unique_ptr<Font> regular_, bold_;
    std::unique_ptr<GlyphSet> regularGlyphs_, boldGlyphs_;
    AtlasPacker packer_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace eng
