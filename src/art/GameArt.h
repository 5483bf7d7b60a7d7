#pragma once
#include <vector>

#include "platform/render/ArtBook.h"

namespace art {

// Every picture of the game's HUD, in groups the renderer paints side by side at start:
// panels and buttons, the gear gate, the gauges, icons and lights, the rating popups, the
// switches and the stick. Set it as RendererOptions::art.
std::vector<eng::PaintArt> GameArt();

}  // namespace art
