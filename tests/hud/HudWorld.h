#pragma once
#include <memory>
#include <string>

#include "platform/StoreTempFolder.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiTestScene.h"
#include "services/AudioManager.h"

namespace eng::test {

// The HUD test world: pointer services and one canvas (UiTestScene), a settings store in a
// fresh folder and a sound device that keeps every request.
struct HudWorld {
    StoreTempFolder folder;
    UiTestScene ui;
    SettingsStore& store = ui.engine.EmplaceService<SettingsStore>(folder.Path());
    SilentAudioBackend& sound = AddSound(ui.engine);

    GameObject& Canvas() const { return ui.Root(); }

    // An audio manager with its music and effects sources and a click clip named "tap", after
    // its Start.
    AudioManager* AddAudioManager() {
        GameObject* object = ui.engine.ActiveScene().CreateObject("AudioManager");
        object->AddComponent<AudioSource>();
        object->AddComponent<AudioSource>();
        auto* manager = object->AddComponent<AudioManager>();
        manager->tap = AudioClip::Named("tap", 0.1f);
        ui.Frame();
        return manager;
    }

    // One-shots of the click clip asked of the sound device so far.
    size_t Clicks() const {
        size_t count = 0;
        for (const auto& r : sound.OfKind(AudioRequestKind::PlayOneShot))
            count += r.request.clip && r.request.clip->name == "tap";
        return count;
    }

    // A tap on the named control: down in the next frame, up (the click) in the one after;
    // then one more frame, where what the click switched on has its Start.
    void Press(const std::string& controlName) {
        ui.script.PressControl(ui.Next(), controlName);
        ui.Frames(3);
    }

    // Frames until `done` holds (at most `limit` seconds); the game seconds that took.
    template <class Predicate>
    double SecondsUntil(Predicate done, double limit = 10.0) {
        const double start = ui.engine.Clock().time;
        while (!done() && ui.engine.Clock().time - start < limit) ui.Frame();
        return ui.engine.Clock().time - start;
    }

private:
    static SilentAudioBackend& AddSound(Engine& engine) {
        auto backend = std::make_unique<SilentAudioBackend>();
        SilentAudioBackend& ref = *backend;
        engine.EmplaceService<AudioService>(std::move(backend));
        return ref;
    }
};

}  // namespace eng::test
