#pragma once
#include <string>

namespace eng {

// Tells the player in a message box why the game cannot go on (window mode: a missing GPU
// feature, unreadable game data). Returns whether a box was shown: nothing is shown without a
// display (headless, offscreen, a server), so callers also print the text to the log.
bool ShowFatalMessage(const std::string& title, const std::string& text);

}  // namespace eng
