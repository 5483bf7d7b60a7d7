#pragma once
#include "platform/render/PixelImage.h"

namespace packaging {

// The game's icon, size × size pixels with straight alpha, ready for a PNG: the speed dial
// with its green shift window, the needle in it, and the gear gate below, on a rounded tile.
eng::PixelImage AppIcon(int size);

}  // namespace packaging
