#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "scenes/PlayScene.h"
#include "scenes/SoundBank.h"
#include "services/AudioManager.h"

namespace scenes {
namespace {

constexpr float MUSIC_VOLUME = 0.45f;

}  // namespace

// The sound manager keeps itself across loads; the copy built with every later load of the
// play scene removes itself.
void BuildPlayAudio(PlaySceneParts& parts) {
    eng::GameObject* object = parts.scene.CreateObject("AudioManager");
    auto* music = object->AddComponent<eng::AudioSource>();
    music->clip = SoundBank::Music();
    music->loop = true;
    music->volume = MUSIC_VOLUME;
    object->AddComponent<eng::AudioSource>();
    auto* audio = object->AddComponent<AudioManager>();
    audio->tap = SoundBank::Tap();
    audio->pick = SoundBank::Pick();
    audio->tab = SoundBank::Tab();
    audio->ticking = SoundBank::Ticking();
}

}  // namespace scenes
