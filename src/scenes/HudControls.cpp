/*
 * Keeps the HUD's control names in one fixed list, grouped by the part of the game each button
 * belongs to, and hands it out by reference.
 */
#include "scenes/HudControls.h"

namespace scenes {

const std::vector<std::string>& HudControlNames() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing.
    static const std::vector<std::string> names = {
        // The race.
        "start",
        "gear0",
        "gear1",
        "gear2",
        "gear3",
        "gear4",
        "gear5",
        "gear6",
        "nitro",
        // The result panels.
        "next",
        "double",
        "retry",
        "continue",
        // The pause.
        "pause",
        "resume",
        // The settings.
        "settings",
        "settings_close",
        "sound",
        "haptics",
        "ghost",
        "reduced_motion",
        "large_text",
        "left_handed",
        "colour_cues",
        // The developer panel (--dev).
        "dev_fly_money",
        "dev_toast",
        "dev_haptics_light",
        "dev_haptics_medium",
        "dev_haptics_heavy",
        "dev_rocker_show",
        "dev_rocker_hide",
    };
    return names;
}

}  // namespace scenes
