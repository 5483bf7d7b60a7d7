#pragma once
#include "platform/audio/AudioClip.h"

// The clips of the race's moments, given by the scene to the audio manager.
struct RaceClips {
    eng::AudioClipHandle light;  // each start light
    eng::AudioClipHandle go;
    eng::AudioClipHandle launch;  // tyres spinning up off the line
    eng::AudioClipHandle shift;
    eng::AudioClipHandle perfect;
    eng::AudioClipHandle grind;    // a refused shift
    eng::AudioClipHandle landing;  // the jump touching down
    eng::AudioClipHandle skid;     // the drift at the path end
    eng::AudioClipHandle nitro;
    eng::AudioClipHandle blowUp;
    eng::AudioClipHandle victory;  // stings over the result panels
    eng::AudioClipHandle fail;
    eng::AudioClipHandle coin;    // a coin on the track bursting
    eng::AudioClipHandle reward;  // the reward coins reaching the wallet
};
