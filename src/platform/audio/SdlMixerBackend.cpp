/*
 * Opens the device, then passes sound through two stages: Present mixes floats, converts them to
 * 16-bit and writes them to the ring, and the device callback reads them out through Feed. The two
 * sides share the ring and two atomic counters. If any step of opening fails, open_ stays false
 * and Submit and Present do nothing.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

namespace eng {
namespace {
constexpr int WANTED_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK = 1024;
constexpr size_t RING_FRAMES = 2 * SdlMixerBackend::MAX_LEAD;
constexpr size_t LEAD_STEP = 512;  // added to the lead after each shortfall
}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    std::string problem;
    mix_ = LoadMixerLibrary(problem);
    if (!mix_) {
        Log("audio: no sound mixer (" + problem + "), playing silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
        return;
    }
    // The rate may be the device's own; the format and the two channels SDL converts if need be.
    if (mix_->openAudioDevice(WANTED_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK, nullptr,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log(std::string("audio: the sound device did not open (") + Mix_GetError() + "), playing silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = WANTED_RATE;
    Uint16 format = AUDIO_S16SYS;
    int channels = DEVICE_CHANNELS;
    // The device may have chosen another rate, so the mixer is built with the one actually in use.
    mix_->querySpec(&rate, &format, &channels);
    mixer_ = std::make_unique<Mixer>(rate);
    ring_ = std::make_unique<AudioRing>(RING_FRAMES);
    open_ = true;
    // Hooked last, because the callback may run at once and reads the ring.
    mix_->hookMusic(&SdlMixerBackend::Feed, this);
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    // The hook goes before the device and the members do, so no callback reaches a ring that is
    // being destroyed.
    mix_->hookMusic(nullptr, nullptr);
    mix_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Submit(const AudioRequest& request) {
    if (open_) mixer_->Submit(request);
}

void SdlMixerBackend::Present() {
    if (!open_) return;
    const size_t underruns = Underruns();
    if (underruns != underrunsSeen_) {
        // Grows once per call, however many shortfalls came since the last: 2048, 2560 and so on
        // up to 8192.
        lead_ = std::min(MAX_LEAD, lead_ + LEAD_STEP);
        underrunsSeen_ = underruns;
    }
    const size_t buffered = ring_->Buffered();
    if (buffered >= lead_) return;
    // Tops the ring up to the lead. With 1500 frames buffered and a lead of 2048, 548 are mixed.
    const size_t count = std::min(lead_ - buffered, ring_->Free());
    block_.resize(2 * count);
    frames_.resize(2 * count);
    mixer_->Mix(block_.data(), count);
    std::transform(block_.begin(), block_.end(), frames_.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(s * 32767.0f)); });
    ring_->Write(frames_.data(), count);
}

// In SDL's audio callback: the buffer holds silence on entry, and the ring's frames go over it.
void SdlMixerBackend::Feed(void* self, uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlMixerBackend*>(self);
    // A frame is two 16-bit samples, so 4096 bytes are 1024 frames.
    backend->FeedDevice(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
}

void SdlMixerBackend::FeedDevice(int16_t* out, size_t frames) {
    const size_t got = ring_->Read(out, frames);
    if (got < frames) {
        // The part the ring could not fill is made silent, and the counter tells Present to raise
        // the lead.
        std::memset(out + 2 * got, 0, (frames - got) * 2 * sizeof(int16_t));
        underruns_.fetch_add(1, std::memory_order_acq_rel);
    }
    played_.fetch_add(got, std::memory_order_acq_rel);
}

}  // namespace eng
