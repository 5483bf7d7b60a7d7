#pragma once
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"

namespace eng {

// Where one packed image sits in the atlas, in pixels and in texture coordinates
// (V = 0 at the atlas's top row).
struct AtlasSlot {
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 uvMin{0.0f};
    Vec2 uvMax{0.0f};
};

// Packs many small images into one texture image, in shelves of falling height. Each image
// keeps a margin whose pixels repeat its edge, so filtering and mipmaps never pull in a
// neighbour.
class AtlasPacker {
public:
    static constexpr int MARGIN = 6;

    int Add(PixelImage image);
    // False with the reason when the images do not fit in width x maxHeight.
    bool Pack(int width, int maxHeight, std::string* error);
    PixelImage TakeImage() { return std::move(atlas_); }
    const AtlasSlot& Slot(int id) const { return slots_[static_cast<size_t>(id)]; }

private:
    void Place(int id, int x, int y);

    std::vector<PixelImage> images_;
    std::vector<AtlasSlot> slots_;
    PixelImage atlas_;
};

}  // namespace eng
