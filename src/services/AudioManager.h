#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

// The game's interface sounds and music, kept across scene loads. Silent while "Audio" is 0.
// Its object carries two sound sources: the first plays music, the second the effects.
class AudioManager : public eng::Component {
public:
    static inline eng::Ref<AudioManager> instance;

    eng::AudioClipHandle tap;
    eng::AudioClipHandle pick;
    eng::AudioClipHandle tab;
    eng::AudioClipHandle ticking;
    eng::Ref<eng::AudioSource> srcBgm;
    eng::Ref<eng::AudioSource> srcSfx;

    // With a delay the clip replaces what the effects source plays; without one it plays once
    // over it.
    void PlaySfx(const eng::AudioClipHandle& clip, float delay, float volumn);
    void PlayBgm();
    void PauseBgm();
    void Tap();
    void Pick();
    void Tick();

    // Tap() on the live instance, when there is one.
    static void TapIfPresent();

    void Awake() override;
    void Start() override;
};
