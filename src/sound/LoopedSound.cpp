#include "sound/LoopedSound.h"

#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace LoopedSound {

void Follow(eng::AudioSource& source, bool wanted) {
    const bool on = wanted && source.IsActiveAndEnabled() && AudioManager::SoundOn();
    if (on && !source.IsPlaying())
        source.Play();
    else if (!on && source.IsPlaying())
        source.Stop();
}

}  // namespace LoopedSound
