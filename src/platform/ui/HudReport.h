#pragma once
#include <string>

namespace eng {

// What the HUD of the running engine shows, as JSON, for tools outside the program (a web
// page's tests): {"texts":[{"name":"LevelText","text":"Level 1"},...],"controls":{"start":[x,y],...}}
// — the labels being drawn, back to front, by the names of their objects, and the centre on
// screen (pixels, origin top left) of each control that can be pressed now.
std::string HudReport();

}  // namespace eng
