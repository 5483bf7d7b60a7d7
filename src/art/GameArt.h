#pragma once
#include <vector>

#include "platform/render/ArtBook.h"

namespace art {

// Every picture of the game's HUD, in groups the renderer paints side by side at start:
// panels and buttons, the gear gate, the gauges, icons and lights, the rating popups, the
// switches and the stick. Set it as RendererOptions::art.
std::vector<eng::PaintArt> GameArt();
// What the painters of GameArt are: a hash of their sources and of the build, made at build
// time. Set it as the painters' key of RendererOptions::atlasCache.
const char* PaintersKey();

}  // namespace art
