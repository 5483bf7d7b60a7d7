/*
 * Requests the scene's music at start, if an audio manager exists.
 */
#include "sound/SceneMusic.h"

#include "services/AudioManager.h"

void SceneMusic::Start() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMusic(piece);
}
