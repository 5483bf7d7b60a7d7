#pragma once
#include <string>
#include <vector>

namespace eng {

// The HUD controls a game controller's button presses, by the button's name as SDL's
// controller API spells it ("a", "dpup", "rightshoulder", "start"): tried in order, the first
// one on screen is tapped. Empty for a button that is no control.
//
// The gears follow the gate: its left column (1 over 2) on the d-pad's up and down, and the
// gate's crossbar, neutral, on the d-pad's left and right; the face buttons, seen turned a
// quarter so X and Y are the upper row, are the gate's two right columns — X 3 over A 4, Y 5
// over B 6. Either shoulder (or trigger) fires nitro, the left one claims the double reward on
// the victory panel; start presses start, next and retry; back (select, view) opens and
// closes the settings.
std::vector<std::string> ControllerControls(const std::string& buttonName);

}  // namespace eng
