#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/EngineSynth.h"
#include "services/RaceClips.h"

// The game's sounds, all made by the game itself: clips are synthesised the first time they
// are played and shared from then on; music and engines are synthesised as they play, so a
// run that nobody hears makes none of them.
namespace scenes::SoundBank {

const eng::AudioClipHandle& Tap();
const eng::AudioClipHandle& Pick();
const eng::AudioClipHandle& Tab();
const eng::AudioClipHandle& Ticking();
// The two pieces (see Music.h): the start screen's and the race's, each looping.
const eng::AudioClipHandle& MenuMusic();
const eng::AudioClipHandle& RaceMusic();
// The race's moments (see SoundEffects.h), the stings included.
const RaceClips& Race();
const eng::AudioClipHandle& Wind();
const eng::AudioClipHandle& OverheatAlarm();
// The player's car: a deep V8 that revs to 8,000 rpm, burbling at idle.
eng::EngineCharacter PlayerEngine();
// The pacer: a buzzing four-cylinder that revs to 9,000 rpm.
eng::EngineCharacter PacerEngine();

}  // namespace scenes::SoundBank
