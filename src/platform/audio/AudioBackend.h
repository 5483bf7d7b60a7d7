#pragma once
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace eng {

using AudioSourceId = uint64_t;

enum class AudioRequestKind {
    Play,         // the source's main voice starts clip from its beginning, replacing the old one
    PlayOneShot,  // clip plays once beside whatever the source is playing
    StopMain,     // the main voice ends; one-shots go on
    Pause,        // every voice of the source holds
    Resume,       // every held voice of the source goes on
    Stop,         // every voice of the source ends
    SetVolume,    // the source's volume changes for all its voices
    Release,      // the source is gone
};

// What a sound source asks of the sound device. Timing (delays, pauses, whether a clip has
// ended) is kept by the source in game time; a backend only makes the sound.
struct AudioRequest {
    AudioRequestKind kind = AudioRequestKind::Play;
    AudioSourceId source = 0;
    AudioClipHandle clip;       // Play, PlayOneShot
    float volume = 1.0f;        // the source's volume, 0..1: Play, PlayOneShot, SetVolume
    float volumeScale = 1.0f;   // PlayOneShot: multiplies the source's volume
    bool loop = false;          // Play
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(const AudioRequest& request) = 0;
};

}  // namespace eng
