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
    Adjust,       // the source's volume, pitch or pan changes for all its voices
    Release,      // the source is gone
};

// What a sound source asks of the sound device. Timing (delays, pauses, whether a clip has
// ended) is kept by the source in game time; a backend only makes the sound.
struct AudioRequest {
    AudioRequestKind kind = AudioRequestKind::Play;
    AudioSourceId source = 0;
    AudioClipHandle clip;      // Play, PlayOneShot
    float volume = 1.0f;       // the source's volume, 0..1: Play, PlayOneShot, Adjust
    float volumeScale = 1.0f;  // PlayOneShot: multiplies the source's volume
    bool loop = false;         // Play
    float pitch = 1.0f;        // the source's playback rate (1: as recorded): Play, PlayOneShot, Adjust
    float pitchScale = 1.0f;   // PlayOneShot: multiplies the source's pitch
    float pan = 0.0f;          // -1 left .. 1 right: Play, PlayOneShot, Adjust
    float fade = 0.0f;         // Pause, Resume: seconds to fall silent or come back (0: at once,
                               // without a click)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(const AudioRequest& request) = 0;
    // Once a frame, after the frame's requests: the sound up to the frame's game time goes out.
    virtual void Present() {}
};

// Makes no sound, keeps nothing and costs nothing: headless runs that nobody hears.
class NullAudioBackend : public AudioBackend {
public:
    void Submit(const AudioRequest&) override {}
};

}  // namespace eng
