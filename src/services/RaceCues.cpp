/*
 * Turns race moments into one-shot sounds and vibration pulses. Most cues go through one helper
 * that picks a clip out of the audio manager's race set; pulses are sent outside that helper, so
 * they do not depend on the manager being there. Nothing is remembered between calls, and the
 * result cue also tells the manager which music follows.
 */
#include "services/RaceCues.h"

#include "services/AudioManager.h"
#include "services/Haptics.h"

namespace RaceCues {
namespace {

// How loud each cue plays, against the clips' common peak.
constexpr float LIGHT_VOLUME = 0.55f;
constexpr float GO_VOLUME = 0.6f;
constexpr float LAUNCH_VOLUME = 0.5f;
constexpr float SHIFT_VOLUME = 0.5f;
constexpr float PERFECT_VOLUME = 0.35f;
constexpr float GRIND_VOLUME = 0.45f;
constexpr float LANDING_VOLUME = 0.7f;
constexpr float SKID_VOLUME = 0.45f;
constexpr float NITRO_VOLUME = 0.7f;
constexpr float BLOW_UP_VOLUME = 0.95f;
constexpr float STING_VOLUME = 0.8f;
constexpr float COIN_VOLUME = 0.3f;
constexpr float REWARD_VOLUME = 0.3f;
constexpr float SHIFT_PITCH_PER_GEAR = 0.03f;  // higher gears clunk a little deeper

AudioManager* Audio() { return AudioManager::instance.get(); }

// Taking a member pointer instead of a clip lets callers name a clip before it is known whether a
// manager exists; it is resolved only after the null check.
void Play(const eng::AudioClipHandle RaceClips::*clip, float volume, float pitch = 1.0f) {
    if (AudioManager* audio = Audio()) audio->PlayCue(audio->race.*clip, volume, pitch);
}

}  // namespace

void Light() { Play(&RaceClips::light, LIGHT_VOLUME); }

void Go() { Play(&RaceClips::go, GO_VOLUME); }

void Launch() { Play(&RaceClips::launch, LAUNCH_VOLUME); }

void Shift(int gear, bool accepted, bool perfect) {
    // A refused shift ends here, so it gives the grind without a pulse.
    if (!accepted) {
        Play(&RaceClips::grind, GRIND_VOLUME);
        return;
    }
    // First gear plays at pitch 1.02, sixth at 0.87.
    Play(&RaceClips::shift, SHIFT_VOLUME, 1.05f - SHIFT_PITCH_PER_GEAR * static_cast<float>(gear));
    if (perfect) Play(&RaceClips::perfect, PERFECT_VOLUME);
    Haptics::Feedback(perfect ? HapticIntensity::Medium : HapticIntensity::Light);
}

void Landing() {
    Play(&RaceClips::landing, LANDING_VOLUME);
    Haptics::Feedback(HapticIntensity::Heavy);
}

void Skid() { Play(&RaceClips::skid, SKID_VOLUME); }

void Nitro() { Play(&RaceClips::nitro, NITRO_VOLUME); }

void BlowUp() {
    Play(&RaceClips::blowUp, BLOW_UP_VOLUME);
    Haptics::Feedback(HapticIntensity::Heavy);
}

void Result(bool won) {
    AudioManager* audio = Audio();
    if (!audio) return;
    const eng::AudioClipHandle& sting = won ? audio->race.victory : audio->race.fail;
    audio->PlayCue(sting, STING_VOLUME);
    // The sting's length is the music's delay, so the two do not overlap; with no sting clip the
    // delay is zero.
    audio->PlayMusicAfter(audio->menuMusic, sting ? sting->Length() : 0.0f);
}

void CoinBurst() { Play(&RaceClips::coin, COIN_VOLUME); }

void Reward() { Play(&RaceClips::reward, REWARD_VOLUME); }

}  // namespace RaceCues
