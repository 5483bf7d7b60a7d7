#include "car/Player.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "race/AiCar.h"
#include "scenes/PlayScene.h"
#include "scenes/SoundBank.h"
#include "services/AudioManager.h"
#include "sound/EngineVoice.h"
#include "sound/OverheatAlarm.h"
#include "sound/PacerVoice.h"
#include "sound/SceneMusic.h"
#include "sound/WindNoise.h"

namespace scenes {
namespace {

constexpr float MUSIC_VOLUME = 0.45f;  // under the engine, which is the sound a race is timed by

eng::AudioSource* AddLoop(eng::GameObject& object, const eng::AudioClipHandle& clip) {
    auto* source = object.AddComponent<eng::AudioSource>();
    source->clip = clip;
    source->loop = true;
    return source;
}

void AddCarSounds(eng::GameObject& car) {
    auto* engine = car.AddComponent<EngineVoice>();
    engine->source = car.AddComponent<eng::AudioSource>();
    engine->character = SoundBank::PlayerEngine();
    car.AddComponent<WindNoise>()->source = AddLoop(car, SoundBank::Wind());
    car.AddComponent<OverheatAlarm>()->source = AddLoop(car, SoundBank::OverheatAlarm());
}

void AddPacerSounds(eng::GameObject& pacer) {
    auto* voice = pacer.AddComponent<PacerVoice>();
    voice->source = pacer.AddComponent<eng::AudioSource>();
    voice->character = SoundBank::PacerEngine();
}

}  // namespace

// The sound manager keeps itself across loads; the copy built with every later load of the
// play scene removes itself. The scene's own music cue starts the start screen's piece.
void BuildPlayAudio(PlaySceneParts& parts) {
    eng::GameObject* object = parts.scene.CreateObject("AudioManager");
    auto* music = AddLoop(*object, SoundBank::MenuMusic());
    music->volume = MUSIC_VOLUME;
    object->AddComponent<eng::AudioSource>();
    object->AddComponent<eng::AudioSource>();
    auto* audio = object->AddComponent<AudioManager>();
    audio->tap = SoundBank::Tap();
    audio->pick = SoundBank::Pick();
    audio->tab = SoundBank::Tab();
    audio->ticking = SoundBank::Ticking();
    audio->menuMusic = SoundBank::MenuMusic();
    audio->raceMusic = SoundBank::RaceMusic();
    audio->race = SoundBank::Race();
    parts.scene.CreateObject("SceneMusic")->AddComponent<SceneMusic>()->piece = SoundBank::MenuMusic();
}

// After the cars are built: the player's engine, wind and overheat warning, and the pacer's
// engine.
void BuildPlaySounds(PlaySceneParts& parts) {
    GameManager* game = parts.gameManager;
    if (game && game->player) AddCarSounds(game->player->Owner());
    AiCar* pacer = game && game->aiSpace ? game->aiSpace->GetComponentInChildren<AiCar>() : nullptr;
    if (pacer) AddPacerSounds(pacer->Owner());
}

}  // namespace scenes
