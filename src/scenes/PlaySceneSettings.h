#pragma once

namespace eng {
class GameObject;
}  // namespace eng
class RockerPanel;
class SettingsUI;
class Toast;

namespace scenes {

struct PlaySceneParts;

// The play scene's settings corner, built under the canvas after the rest of the HUD so it is
// drawn over it: the virtual stick, the developer panel (shown with --dev, see DevPanel), the
// settings panel with its sound, vibration and ghost switches and the switches of the options for more
// players (AccessOptions), wired to GameManager::settingsUI, and
// the toast view. The settings button itself belongs to the top bar.
//
// Pictures, by name, in canvas units. From the shared art: "panel_light" (settings window),
// "button_red" with "icon_close" (close control), "pill" (toast), "panel" and "button_purple"
// (developer panel). Painted for these pieces:
//   "switch_on"     switch, 220 x 110: green track, white knob on the right
//   "switch_off"    switch, 220 x 110: grey track, white knob on the left
//   "icon_sound"    speaker with sound waves, 112 x 112, in the style of "icon_settings"
//   "icon_haptics"  phone with vibration marks, 112 x 112, in the style of "icon_settings"
//   "icon_ghost"    a car in outline (the ghost), the same style
//   "icon_motion"   a wave over a flat line (reduced motion), the same style
//   "icon_text"     a big letter A (large text), the same style
//   "icon_left_hand"  an arrow to a bar on the left (left hand), the same style
//   "icon_colour"   a striped ring (colour cues), the same style
//   "stick_base"    translucent ring of the stick, 200 x 200
//   "stick_knob"    the stick's knob, 100 x 100
void BuildPlaySettings(PlaySceneParts& parts);

// The pieces, each under `canvas`:
// the full-screen settings panel, hidden; its close control is "settings_close", the switches
// "sound", "haptics", "ghost", and one per option: "reduced_motion", "large_text", "left_handed",
// "colour_cues";
SettingsUI* BuildSettingsPanel(eng::GameObject& canvas);
// the object "Toast", hidden and transparent, catching no presses;
Toast* BuildToast(eng::GameObject& canvas);
// the stick: its own object on, its panel off, drawn without catching presses.
RockerPanel* BuildRockerPanel(eng::GameObject& canvas);

}  // namespace scenes
