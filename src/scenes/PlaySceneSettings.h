#pragma once

namespace eng {
class GameObject;
}  // namespace eng
class RockerPanel;
class SettingsUI;
class Toast;

namespace scenes {

// The play scene's settings corner: the settings panel with its sound and vibration switches,
// the toast view and the virtual stick. Each piece is built under the canvas object "Canvas",
// in the order it should be drawn.
//
// Pictures, by name, in canvas units. Drawn from the shared art: "panel_light" (settings
// window), "button_red" with "icon_close" (close control), "pill" (toast), "button_round" with
// "icon_settings" (settings button), "panel" and "button_purple" (developer panel). Painted for
// these pieces:
//   "switch_on"     switch, 220 x 110: green track, white knob on the right
//   "switch_off"    switch, 220 x 110: grey track, white knob on the left
//   "icon_sound"    speaker with sound waves, 112 x 112, in the style of "icon_settings"
//   "icon_haptics"  phone with vibration marks, 112 x 112, in the style of "icon_settings"
//   "stick_base"    translucent ring of the stick, 200 x 200
//   "stick_knob"    the stick's knob, 100 x 100

// The full-screen settings panel, hidden; its close control is "settings_close", the switches
// "sound" and "haptics".
SettingsUI* BuildSettingsPanel(eng::GameObject& canvas);
// The object "Toast", hidden and transparent, catching no presses.
Toast* BuildToast(eng::GameObject& canvas);
// The stick: its own object on, its panel off, drawn without catching presses.
RockerPanel* BuildRockerPanel(eng::GameObject& canvas);

}  // namespace scenes
