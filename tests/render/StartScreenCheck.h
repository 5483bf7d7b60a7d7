#pragma once
#include "platform/render/PixelImage.h"

namespace rendertest {

// What the play scene shows before the start press, in a portrait window, read by bands of
// rows: a bright blue sky above the horizon, the orange player car across the middle, the
// green START button below it, the dark road at the bottom.
void ExpectStartScreen(const eng::PixelImage& start);

}  // namespace rendertest
