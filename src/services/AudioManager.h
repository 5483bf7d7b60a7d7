#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/store/SettingsStore.h"

// Stand-in for the HUD's own tests until the game's audio manager arrives on main, which
// replaces this file: the singleton slot and a click on the second sound source, silent while
// "Audio" holds 0.
class AudioManager : public eng::Component {
public:
    static inline eng::Ref<AudioManager> instance;
    eng::AudioClipHandle tap;

    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override {
        std::vector<eng::AudioSource*> sources;
        for (const auto& c : Owner().Components())
            if (auto* source = dynamic_cast<eng::AudioSource*>(c.get())) sources.push_back(source);
        srcSfx = sources.at(1);
    }
    static void TapIfPresent() {
        if (instance) instance->Tap();
    }
    void Tap() {
        if (eng::SettingsStore::Current().GetInt("Audio", 1) != 0) srcSfx->PlayOneShot(tap);
    }

private:
    eng::Ref<eng::AudioSource> srcSfx;
};
