#include "sound/LoopedSound.h"

#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace LoopedSound {

void Follow(eng::AudioSource& source, bool wanted) {
    if (AudioManager::RacePaused()) return;  // held by the pause, which brings it back
    const bool on = wanted && source.IsActiveAndEnabled() && AudioManager::SoundOn();
    if (on && !source.IsPlaying())
        source.Play();
    else if (!on && source.IsPlaying())
        source.Stop();
}

}  // namespace LoopedSound
