/*
 * Builds mip levels by halving the previous level with a box filter until both sides are 1; an
 * empty base, or one of 1 x 1, gives no levels.
 */
#include "platform/render/MipChain.h"

#include <algorithm>

namespace eng {

namespace {

PixelImage HalfOf(const PixelImage& source) {
    PixelImage half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    // A side of length 1 has no second texel, so a step of 0 reads the same one twice and the
    // divisor stays 4. The + 2 below rounds to nearest: a sum of 10 gives 3.
    const int stepX = source.width > 1 ? 1 : 0, stepY = source.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* top = source.Pixel(0, y * 2);
        const uint8_t* bottom = source.Pixel(0, y * 2 + stepY);
        uint8_t* out = half.Pixel(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = x * 2 * 4, right = (x * 2 + stepX) * 4;
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] = static_cast<uint8_t>(
                    (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
    return half;
}

}  // namespace

std::vector<PixelImage> MipChain(const PixelImage& base) {
    std::vector<PixelImage> levels;
    const PixelImage* last = &base;
    while (!last->Empty() && (last->width > 1 || last->height > 1)) {
        levels.push_back(HalfOf(*last));
        // Taken anew after each push_back, which may move the stored images.
        last = &levels.back();
    }
    return levels;
}

}  // namespace eng
