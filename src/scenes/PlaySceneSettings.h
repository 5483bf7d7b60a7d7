#pragma once

namespace eng {
class GameObject;
class RockerPanel;
class SettingsUI;
class Toast;
}  // namespace eng

namespace scenes {

// The play scene's settings corner: the settings panel with its sound and vibration switches,
// the toast view and the virtual stick. Each piece is built under the canvas object "Canvas",
// in the order it should be drawn.
//
// Pictures, by name, for the renderer:
//   "panel_rounded"  settings window and developer panel: white rounded rectangle, tinted
//   "icon_sound"     speaker, left of the sound switch
//   "icon_haptics"   vibrating phone, left of the vibration switch
//   "switch_on"      switch track, knob on the right (220 x 110)
//   "switch_off"     switch track, knob on the left (220 x 110)
//   "button_close"   round close cross (110 x 110)
//   "toast_bg"       dark pill behind the toast text (900 x 150)
//   "stick_base"     translucent stick ring (200 x 200)
//   "stick_knob"     stick knob (100 x 100)

// The full-screen settings panel, hidden; its close control is "settings_close", the switches
// "sound" and "haptics".
eng::SettingsUI* BuildSettingsPanel(eng::GameObject& canvas);
// The object "Toast", hidden and transparent, catching no presses.
eng::Toast* BuildToast(eng::GameObject& canvas);
// The stick: its own object on, its panel off, drawn without catching presses.
eng::RockerPanel* BuildRockerPanel(eng::GameObject& canvas);

}  // namespace scenes
