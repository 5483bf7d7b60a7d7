#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/WavEncoder.h"
#include "platform/core/Log.h"

namespace eng {
namespace {
constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK = 1024;
constexpr int FIRST_CHANNELS = 16;
constexpr int MAX_CHANNELS = 64;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
        return;
    }
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK) != 0) {
        Log(std::string("audio: the sound device did not open (") + Mix_GetError() + "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channelTokens_.assign(static_cast<size_t>(Mix_AllocateChannels(FIRST_CHANNELS)), 0);
    open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Submit(const AudioRequest& request) {
    if (!open_) return;
    Source& source = sources_[request.source];
    switch (request.kind) {
        case AudioRequestKind::Play: Play(request); break;
        case AudioRequestKind::PlayOneShot: PlayOneShot(request); break;
        case AudioRequestKind::StopMain: Halt(source.main); break;
        case AudioRequestKind::Pause: ForEachVoice(source, Mix_Pause); break;
        case AudioRequestKind::Resume: ForEachVoice(source, Mix_Resume); break;
        case AudioRequestKind::Stop: HaltAll(source); break;
        case AudioRequestKind::SetVolume: SetVolume(source, request.volume); break;
        case AudioRequestKind::Release:
            HaltAll(source);
            sources_.erase(request.source);
            break;
    }
}

int SdlMixerBackend::ActiveVoiceCount() const { return open_ ? Mix_Playing(-1) : 0; }

void SdlMixerBackend::Play(const AudioRequest& request) {
    Source& source = sources_[request.source];
    Halt(source.main);
    source.main = Start(request.clip, request.loop, request.volume, 1.0f);
}

void SdlMixerBackend::PlayOneShot(const AudioRequest& request) {
    Source& source = sources_[request.source];
    std::erase_if(source.oneShots, [this](const Voice& v) { return !Owns(v) || !Mix_Playing(v.channel); });
    const Voice voice = Start(request.clip, false, request.volume, request.volumeScale);
    if (voice.channel >= 0) source.oneShots.push_back(voice);
}

void SdlMixerBackend::SetVolume(Source& source, float volume) {
    if (Owns(source.main)) Mix_Volume(source.main.channel, MixerVolume(volume));
    for (const Voice& v : source.oneShots)
        if (Owns(v)) Mix_Volume(v.channel, MixerVolume(volume * v.scale));
}

void SdlMixerBackend::ForEachVoice(Source& source, void (*action)(int channel)) {
    if (Owns(source.main)) action(source.main.channel);
    for (const Voice& v : source.oneShots)
        if (Owns(v)) action(v.channel);
}

SdlMixerBackend::Voice SdlMixerBackend::Start(const AudioClipHandle& clip, bool loop, float volume, float scale) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return Voice{};
    const int channel = PlayOnFreeChannel(chunk, loop ? -1 : 0);
    if (channel < 0) return Voice{};
    Mix_Volume(channel, MixerVolume(volume * scale));
    channelTokens_[static_cast<size_t>(channel)] = nextToken_;
    return Voice{channel, nextToken_++, scale};
}

// Every channel busy: the mixer gets more channels, up to a cap, before a sound is dropped.
int SdlMixerBackend::PlayOnFreeChannel(Mix_Chunk* chunk, int loops) {
    int channel = Mix_PlayChannel(-1, chunk, loops);
    const int count = static_cast<int>(channelTokens_.size());
    if (channel < 0 && count < MAX_CHANNELS) {
        channelTokens_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(count * 2, MAX_CHANNELS))), 0);
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

bool SdlMixerBackend::Owns(const Voice& voice) const {
    return voice.channel >= 0 && static_cast<size_t>(voice.channel) < channelTokens_.size() &&
           channelTokens_[static_cast<size_t>(voice.channel)] == voice.token;
}

void SdlMixerBackend::HaltAll(Source& source) {
    ForEachVoice(source, [](int channel) { Mix_HaltChannel(channel); });
    source = Source{};
}

void SdlMixerBackend::Halt(Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
    voice = Voice{};
}

// Clips are handed to the mixer as in-memory WAV files, which it converts to the device's
// format once.
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipHandle& clip) {
    if (!clip || !clip->HasData()) return nullptr;
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    const std::vector<uint8_t> wav = WavEncoder::Encode(*clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log("audio: clip '" + clip->name + "' could not be loaded (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_[clip.get()] = CachedChunk{clip, chunk};
    return chunk;
}

}  // namespace eng
