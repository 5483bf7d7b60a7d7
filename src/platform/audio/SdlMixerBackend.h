#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioRing.h"
#include "platform/audio/Mixer.h"

namespace eng {

struct MixerLibrary;

// The sound device through SDL_mixer, loaded when the first device opens. The engine's mixer
// runs on the game's thread once a frame and keeps the device a little ahead (the lead);
// SDL_mixer's music hook, in SDL's audio callback, only copies the finished frames out of a
// ring. So there is no lock, no thread of our own, and the web build (where the callback runs
// on the page's thread) works the same way. A late frame that lets the ring run dry is heard as
// a gap, and the lead grows. Open it in window mode only; SDL_AUDIODRIVER=dummy gives a device
// that plays into nothing in real time.
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr size_t FIRST_LEAD = 2048;  // frames mixed ahead of the device at the start
    static constexpr size_t MAX_LEAD = 8192;

    // Opens the device; IsOpen tells whether that worked (a log line says why not).
    SdlMixerBackend();
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;
    ~SdlMixerBackend() override;

    bool IsOpen() const { return open_; }
    void Submit(const AudioRequest& request) override;
    void Present() override;
    // Voices sounding, fading or held, over every source.
    size_t ActiveVoiceCount() const { return mixer_ ? mixer_->VoiceCount() : 0; }
    // Frames the device has taken so far, and how often it found the ring short.
    size_t FramesPlayed() const { return played_.load(std::memory_order_acquire); }
    size_t Underruns() const { return underruns_.load(std::memory_order_acquire); }
    size_t Lead() const { return lead_; }

private:
    static void Feed(void* self, uint8_t* stream, int bytes);
    void FeedDevice(int16_t* out, size_t frames);

    const MixerLibrary* mix_ = nullptr;
    bool open_ = false;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioRing> ring_;
    size_t lead_ = FIRST_LEAD;
    size_t underrunsSeen_ = 0;
    std::vector<float> block_;
    std::vector<int16_t> frames_;
    std::atomic<size_t> played_{0};
    std::atomic<size_t> underruns_{0};
};

}  // namespace eng
