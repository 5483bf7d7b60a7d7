#pragma once
#include "platform/audio/AudioClip.h"

// The recipes of the race's effect sounds: each is made from tones, noise and filters the
// first time it is played (44,100 samples a second, mono) and kept from then on.
namespace scenes::SoundEffects {

eng::AudioClipHandle LightBeep();      // a start light: a clean 880 Hz beep
eng::AudioClipHandle GoBeep();         // go: an octave higher, longer, shimmering
eng::AudioClipHandle ShiftClunk();     // the lever's click and the gearbox's thump
eng::AudioClipHandle PerfectChime();   // two bright bell notes over the clunk
eng::AudioClipHandle GearGrind();      // a refused gear: teeth rattling against each other
eng::AudioClipHandle LaunchScreech();  // the tyres spinning up off the line
eng::AudioClipHandle LandingTyres();   // the thump and squeal of touching down after the jump
eng::AudioClipHandle Skid();           // the long squeal of the drift to a stop
eng::AudioClipHandle NitroWhoosh();    // a rising rush of gas with a deep push under it
eng::AudioClipHandle OverheatAlarm();  // two-tone warning beeps, made to loop
eng::AudioClipHandle BlowUp();         // a bang, a rolling boom and crackling debris
eng::AudioClipHandle CoinBurst();      // the classic two-note coin
eng::AudioClipHandle Reward();         // a cascade of tings as the reward coins reach the wallet
eng::AudioClipHandle Wind();           // rushing air, made to loop

}  // namespace scenes::SoundEffects
