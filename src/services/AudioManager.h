#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "services/RaceClips.h"

// The game's interface sounds and music, kept across scene loads. Silent while "Audio" is 0.
// Its object carries three sound sources: the first plays music, the second the interface
// effects, the third the race's cues (RaceCues).
class AudioManager : public eng::Component {
public:
    static inline eng::Ref<AudioManager> instance;

    eng::AudioClipHandle tap;
    eng::AudioClipHandle pick;
    eng::AudioClipHandle tab;
    eng::AudioClipHandle ticking;
    eng::Ref<eng::AudioSource> srcBgm;
    eng::Ref<eng::AudioSource> srcSfx;
    eng::Ref<eng::AudioSource> srcCue;
    eng::AudioClipHandle menuMusic;  // the start screen's piece
    eng::AudioClipHandle raceMusic;
    RaceClips race;

    // With a delay the clip replaces what the effects source plays; without one it plays once
    // over it.
    void PlaySfx(const eng::AudioClipHandle& clip, float delay, float volumn);
    void PlayBgm();
    void PauseBgm();
    void Tap();
    void Pick();
    void Tick();

    // A race cue once over the others, at `volume` and `pitch`; nothing while sound is off.
    void PlayCue(const eng::AudioClipHandle& clip, float volume, float pitch = 1.0f);
    // Makes `piece` the music: a piece already playing (or waiting) goes on, another starts
    // from its top (only while sound is on, as PlayBgm).
    void PlayMusic(const eng::AudioClipHandle& piece);
    // Ends the music now and starts `piece` after `delay` seconds (while sound is on).
    void PlayMusicAfter(const eng::AudioClipHandle& piece, float delay);
    // For the sound switch, after it has stored the new "Audio": off pauses the music and
    // silences the race's cues at once; on resumes the music where it was.
    void ApplySoundSwitch();

    // Tap() on the live instance, when there is one.
    static void TapIfPresent();
    // ApplySoundSwitch() on the live instance, when there is one.
    static void SoundSwitched();
    // The "Audio" switch as stored (on unless 0).
    static bool SoundOn();

    void Awake() override;
    void Start() override;
};
