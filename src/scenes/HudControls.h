#pragma once
#include <string>
#include <vector>

namespace scenes {

// The control names of every button of the play scene's HUD (the developer panel's
// included), as --script lines, autoplay players and keyboard shortcuts press them.
const std::vector<std::string>& HudControlNames();

}  // namespace scenes
