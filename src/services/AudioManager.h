#pragma once
#include <cstdint>
#include <vector>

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

    // The game's pause: every sound of the race (its cues and every sound source of the play
    // scene: the engines, the wind, the warning) fades out over PAUSE_FADE and holds where it
    // was, while the music and the interface's clicks go on. Resume brings them back where they
    // were over RESUME_FADE; a sound held while sound was switched off stays stopped, and the
    // looped ones start again by themselves once sound is on. A scene load ends the pause.
    static constexpr float PAUSE_FADE = 0.25f;
    static constexpr float RESUME_FADE = 0.1f;
    void PauseRace();
    void ResumeRace();
    // The game pause's signal for the live instance, when there is one.
    static void GamePaused(bool paused);
    static bool RacePaused();

    // Tap() on the live instance, when there is one.
    static void TapIfPresent();
    // ApplySoundSwitch() on the live instance, when there is one.
    static void SoundSwitched();
    // The "Audio" switch as stored (on unless 0).
    static bool SoundOn();

    void Awake() override;
    void Start() override;

private:
    bool Holding() const;

    bool racePaused_ = false;
    uint64_t pausedInLoad_ = 0;                     // the engine's scene load the pause holds
    std::vector<eng::Ref<eng::AudioSource>> held_;  // the race's sounds the pause holds
};
