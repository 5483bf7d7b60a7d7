#pragma once
#include <vector>

#include "platform/render/PixelImage.h"

namespace eng {

// The smaller levels of a mipmapped texture, from half of `base` down to 1 x 1: each texel
// the mean of the 2 x 2 it covers (a side of odd length leaves its last texels out, as the
// level's size rounds down). Made on the CPU because a software GL driver takes many times as
// long to generate them.
std::vector<PixelImage> MipChain(const PixelImage& base);

}  // namespace eng
