/*
 * Hands out one shared handle for each sound, and the engine settings of the two cars. Each clip
 * getter keeps its handle in a function-local static, made once at the first call even if several
 * threads call together, and returned by reference from then on. Making a handle does not make the
 * samples: effects hold a recipe and music holds a score until they are played. Engine characters
 * are returned by value, so a caller can change its own copy.
 */
#include "scenes/SoundBank.h"

#include "platform/audio/AudioSynth.h"
#include "platform/audio/MusicStream.h"
#include "scenes/Music.h"
#include "scenes/SoundEffects.h"

namespace scenes::SoundBank {
namespace {

using eng::Waveform;

}  // namespace

const eng::AudioClipHandle& Tap() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Deferred("tap", {{Waveform::Sine, 0.0f, 0.07f, 900.0f, 500.0f, 0.5f, 0.002f, 0.05f},
                                          {Waveform::Square, 0.0f, 0.02f, 1800.0f, 0.0f, 0.12f, 0.001f, 0.015f}});
    return clip;
}

const eng::AudioClipHandle& Pick() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Deferred("pick", {{Waveform::Sine, 0.0f, 0.09f, 988.0f, 0.0f, 0.45f, 0.003f, 0.03f},
                                           {Waveform::Sine, 0.07f, 0.18f, 1319.0f, 0.0f, 0.45f, 0.003f, 0.12f}});
    return clip;
}

const eng::AudioClipHandle& Tab() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Deferred("tab", {{Waveform::Triangle, 0.0f, 0.06f, 700.0f, 0.0f, 0.4f, 0.002f, 0.04f}});
    return clip;
}

const eng::AudioClipHandle& Ticking() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Deferred("ticking", {{Waveform::Noise, 0.0f, 0.025f, 0.0f, 0.0f, 0.3f, 0.001f, 0.02f},
                                              {Waveform::Square, 0.0f, 0.03f, 2400.0f, 0.0f, 0.1f, 0.001f, 0.02f}});
    return clip;
}

const eng::AudioClipHandle& MenuMusic() {
    // The theme's score is written here, at the first call; true makes the clip loop.
    static const eng::AudioClipHandle clip = eng::MusicStream::Clip(Music::MenuTheme(), true);
    return clip;
}

const eng::AudioClipHandle& RaceMusic() {
    static const eng::AudioClipHandle clip = eng::MusicStream::Clip(Music::RaceTheme(), true);
    return clip;
}

const RaceClips& Race() {
    // Filled by position, so the order must follow the fields of RaceClips, which is not the order
    // of SoundEffects.h. The first call makes all the handles together; the two stings pass false,
    // so they do not loop.
    static const RaceClips clips{SoundEffects::LightBeep(),
                                 SoundEffects::GoBeep(),
                                 SoundEffects::LaunchScreech(),
                                 SoundEffects::ShiftClunk(),
                                 SoundEffects::PerfectChime(),
                                 SoundEffects::GearGrind(),
                                 SoundEffects::LandingTyres(),
                                 SoundEffects::Skid(),
                                 SoundEffects::NitroWhoosh(),
                                 SoundEffects::BlowUp(),
                                 eng::MusicStream::Clip(Music::VictorySting(), false),
                                 eng::MusicStream::Clip(Music::FailSting(), false),
                                 SoundEffects::CoinBurst(),
                                 SoundEffects::Reward()};
    return clips;
}

const eng::AudioClipHandle& Wind() {
    // SoundEffects::Wind builds a new clip at each call; the static is what makes it shared.
    static const eng::AudioClipHandle clip = SoundEffects::Wind();
    return clip;
}

const eng::AudioClipHandle& OverheatAlarm() {
    static const eng::AudioClipHandle clip = SoundEffects::OverheatAlarm();
    return clip;
}

// The defaults of EngineCharacter are the player's car, so changing them retunes it, and the pacer
// too in the fields it does not set.
eng::EngineCharacter PlayerEngine() { return eng::EngineCharacter{}; }

eng::EngineCharacter PacerEngine() {
    eng::EngineCharacter pacer;
    pacer.cylinders = 4;
    pacer.redlineRpm = 9000.0f;
    pacer.burble = 0.03f;
    pacer.rasp = 0.7f;
    pacer.coastCutoff = 1400.0f;
    pacer.loadCutoff = 6500.0f;
    pacer.formants = {260.0f, 720.0f, 1900.0f};
    pacer.seed = 2;
    return pacer;
}

}  // namespace scenes::SoundBank
