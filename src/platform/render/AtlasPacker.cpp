/*
 * Gathers images, lays them out on horizontal shelves and copies them into one atlas. Add hands
 * out ids, Pack places everything at once, and only then do Slot and TakeImage have results to
 * give. An id indexes both the images and the slots, whatever order the images are placed in.
 */
#include "platform/render/AtlasPacker.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace eng {

int AtlasPacker::Add(PixelImage image) {
    images_.push_back(std::move(image));
    return static_cast<int>(images_.size()) - 1;
}

bool AtlasPacker::Pack(int width, int maxHeight, std::string* error) {
    std::vector<int> order(images_.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so the first image on a shelf sets its height. The stable sort keeps equal
    // heights in the order added, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return images_[a].height > images_[b].height; });
    slots_.assign(images_.size(), AtlasSlot{});
    std::vector<Vec2> corners(images_.size());
    int x = 0, y = 0, shelf = 0;
    for (int id : order) {
        // The cell includes the margin on both sides: a 100 x 50 image takes 112 x 62.
        int w = images_[id].width + 2 * MARGIN, h = images_[id].height + 2 * MARGIN;
        if (w > width) {
            if (error) *error = "a picture is wider than the atlas";
            return false;
        }
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        corners[id] = Vec2(x, y);
        x += w;
        shelf = std::max(shelf, h);
    }
    // Rounds up to a multiple of 64: 130 rows become 192. With no images this is 0, and the atlas
    // still gets 64 rows below.
    int height = (y + shelf + 63) / 64 * 64;
    if (height > maxHeight) {
        if (error) *error = "the pictures do not fit in the atlas";
        return false;
    }
    atlas_ = PixelImage(width, std::max(height, 64));
    for (size_t id = 0; id < images_.size(); ++id)
        Place(static_cast<int>(id), static_cast<int>(corners[id].x), static_cast<int>(corners[id].y));
    images_.clear();
    return true;
}

// x and y are the corner of the cell, margin included; the slot and its texture coordinates cover
// the image alone.
void AtlasPacker::Place(int id, int x, int y) {
    const PixelImage& image = images_[static_cast<size_t>(id)];
    AtlasSlot& slot = slots_[static_cast<size_t>(id)];
    slot = {x + MARGIN, y + MARGIN, image.width, image.height, Vec2(0.0f), Vec2(0.0f)};
    Vec2 size(atlas_.width, atlas_.height);
    slot.uvMin = Vec2(slot.x, slot.y) / size;
    slot.uvMax = Vec2(slot.x + slot.width, slot.y + slot.height) / size;
    // An empty image has no edge pixel to repeat, and the clamps below would get an upper bound
    // under zero.
    if (image.Empty()) return;
    for (int row = -MARGIN; row < image.height + MARGIN; ++row) {
        // Rows outside the image take its nearest edge row, so rows -6 to -1 repeat row 0; columns
        // do the same.
        int source = std::clamp(row, 0, image.height - 1);
        for (int col = -MARGIN; col < image.width + MARGIN; ++col) {
            int sourceCol = std::clamp(col, 0, image.width - 1);
            std::memcpy(atlas_.Pixel(slot.x + col, slot.y + row), image.Pixel(sourceCol, source), 4);
        }
    }
}

}  // namespace eng
