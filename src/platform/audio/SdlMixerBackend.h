#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// The sound device through SDL_mixer: each voice is a mixer channel. Open it in window mode
// only; SDL_AUDIODRIVER=dummy gives a device that mixes in real time into nothing.
class SdlMixerBackend : public AudioBackend {
public:
    // Opens the device; IsOpen tells whether that worked (a log line says why not).
    SdlMixerBackend();
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;
    ~SdlMixerBackend() override;

    bool IsOpen() const { return open_; }
    void Submit(const AudioRequest& request) override;
    // Voices sounding or held now, over every source.
    int ActiveVoiceCount() const;

private:
    // A voice is a channel while the channel still carries the sound it was started with.
    struct Voice {
        int channel = -1;
        uint64_t token = 0;
        float scale = 1.0f;
    };
    struct Source {
        Voice main;
        std::vector<Voice> oneShots;
    };
    struct CachedChunk {
        AudioClipHandle clip;  // keeps the clip (and so the cache key) alive
        Mix_Chunk* chunk;
    };

    void Play(const AudioRequest& request);
    void PlayOneShot(const AudioRequest& request);
    void SetVolume(Source& source, float volume);
    void ForEachVoice(Source& source, void (*action)(int channel));
    Voice Start(const AudioClipHandle& clip, bool loop, float volume, float scale);
    int PlayOnFreeChannel(Mix_Chunk* chunk, int loops);
    bool Owns(const Voice& voice) const;
    void Halt(Voice& voice);
    void HaltAll(Source& source);
    Mix_Chunk* ChunkFor(const AudioClipHandle& clip);

    bool open_ = false;
    std::map<AudioSourceId, Source> sources_;
    std::map<const AudioClip*, CachedChunk> chunks_;
    std::vector<uint64_t> channelTokens_;
    uint64_t nextToken_ = 1;
};

}  // namespace eng
