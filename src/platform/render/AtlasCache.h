#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/GlyphSet.h"
#include "platform/render/Picture.h"
#include "platform/render/PixelImage.h"

namespace eng {

// Everything a painted atlas is: its pixels and where each picture and glyph sits in them.
struct AtlasContents {
    PixelImage image;
    std::map<std::string, Picture> pictures;
    GlyphTable regular, bold;
};

// Where a painted atlas may be kept between starts, and what its painters are: a text that
// changes whenever the code that paints the pictures does (the game's build makes it from
// those sources). An empty folder keeps nothing.
struct AtlasCachePlace {
    std::filesystem::path folder;
    std::string paintersKey;
};

// The painted atlas kept in one file under a content key, so that a start which finds it
// paints nothing. The key names all the atlas is made from: the painters, the bytes of both
// fonts and the layout of the file. A file under any other key, or one that does not read
// back whole, is a miss: the atlas is painted and the file written anew.
class AtlasCache {
public:
    static constexpr const char* FILE_NAME = "hud_atlas.cache";

    AtlasCache(const AtlasCachePlace& place, const Font& regular, const Font& bold);
    // False where files of this size are better not kept (the browser's storage holds every
    // file in memory once loaded), or without a folder.
    bool Usable() const;
    const std::string& Key() const { return key_; }
    std::optional<AtlasContents> Read() const;
    // False with the reason when the file could not be written; the old one then stays.
    bool Write(const PixelImage& image, const std::map<std::string, Picture>& pictures, const GlyphTable& regular,
               const GlyphTable& bold, std::string* error) const;

private:
    std::filesystem::path file_;
    std::string key_;
};

}  // namespace eng
