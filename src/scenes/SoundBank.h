#pragma once
#include "platform/audio/AudioClip.h"

// The game's sounds, synthesised once on first use and shared from then on.
namespace scenes::SoundBank {

const eng::AudioClipHandle& Tap();
const eng::AudioClipHandle& Pick();
const eng::AudioClipHandle& Tab();
const eng::AudioClipHandle& Ticking();
// A four-second loop: A minor, F, C and G, a bass note and an arpeggio per chord.
const eng::AudioClipHandle& Music();

}  // namespace scenes::SoundBank
