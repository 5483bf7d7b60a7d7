#pragma once

namespace scenes {

struct PlaySceneParts;

// The nitro panel of the perform stretch on the HUD canvas, switched off until the perform
// marker: the speed tally at the top, the goods panel with its row of nitro icons ("nitro_icon",
// "nitro_icon_spent" once spent) and the round nitro button ("nitro_button", control "nitro")
// with its firing ring ("nitro_fx") at the bottom. Wired into PlayUI.nitrogenPanel.
void BuildPlayNitro(PlaySceneParts& parts);

}  // namespace scenes
