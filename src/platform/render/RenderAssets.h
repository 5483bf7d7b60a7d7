#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ArtBook.h"
#include "platform/render/AtlasCache.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphSet.h"
#include "platform/render/Picture.h"

namespace eng {

// Everything the GPU passes sample: one atlas image with the pictures the game paints, the
// engine's own plain white one, and the distance fields of the two HUD fonts. Built on the
// CPU, no GL needed.
class RenderAssets {
public:
    static constexpr int ATLAS_WIDTH = 2048;
    static constexpr int ATLAS_MAX_HEIGHT = 4096;

    // Paints every group of `art` (side by side; they join the atlas in their order). Null
    // with the reason when a font cannot be read or the atlas overflows. With a cache place,
    // an atlas kept there under the same key is read instead, and one painted is kept there.
    static std::unique_ptr<RenderAssets> Build(const std::string& regularFontPath, const std::string& boldFontPath,
                                               const std::vector<PaintArt>& art, std::string* error,
                                               const AtlasCachePlace& cache = {});
    // DejaVu Sans from the assets folder (shipped with the game data), else the system's copy.
    static std::string DefaultFontPath(bool bold);

    const PixelImage& Atlas() const { return atlas_; }
    // The atlas's smaller mip levels (MipChain), made once here so that the thread which
    // builds the assets makes them too, while the GL thread does other start work.
    void PrepareAtlasLevels();
    const std::vector<PixelImage>& AtlasLevels() const { return atlasLevels_; }
    // Once the atlas is on the GPU its pixels are needed no more, nor those of its levels.
    void ReleaseAtlasPixels();
    // Whether the atlas was read from the cache rather than painted.
    bool FromCache() const { return fromCache_; }
    // The picture of a name; the empty name is plain white. Null for an unknown name.
    const Picture* FindPicture(const std::string& name) const;
    std::vector<std::string> PictureNames() const;
    const GlyphSet& Glyphs(bool bold) const { return bold ? *boldGlyphs_ : *regularGlyphs_; }

private:
    RenderAssets() = default;
    bool Assemble(const std::vector<PaintArt>& paintGroups, std::string* error);
    void Adopt(AtlasContents contents);

    std::unique_ptr<Font> regular_, bold_;
    std::unique_ptr<GlyphSet> regularGlyphs_, boldGlyphs_;
    PixelImage atlas_;
    std::vector<PixelImage> atlasLevels_;
    std::map<std::string, Picture> pictures_;
    bool fromCache_ = false;
};

}  // namespace eng
