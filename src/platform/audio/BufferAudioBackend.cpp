/*
 * Mixes game sound into a growing 16-bit buffer, always up to the current game time.
 */
#include "platform/audio/BufferAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace eng {
namespace {
constexpr size_t BLOCK_FRAMES = 2048;
}  // namespace

BufferAudioBackend::BufferAudioBackend(int sampleRate) : mixer_(sampleRate) {}

void BufferAudioBackend::Submit(const AudioRequest& request) {
    // Mix the time already passed first, or the request would be heard too early.
    CatchUp();
    mixer_.Submit(request);
}

void BufferAudioBackend::Present() { CatchUp(); }

void BufferAudioBackend::CatchUp() {
    // Counted from time 0, not from the last call, so rounding errors never add up.
    const auto due = static_cast<size_t>(std::max(0.0, std::floor(Time::Now() * SampleRate() + 0.5)));
    while (FrameCount() < due) {
        // Long gaps are mixed in pieces: 5000 frames go as 2048, 2048 and 904.
        const size_t count = std::min(BLOCK_FRAMES, due - FrameCount());
        block_.resize(2 * count);
        mixer_.Mix(block_.data(), count);
        for (float sample : block_) frames_.push_back(static_cast<int16_t>(std::lround(sample * 32767.0f)));
    }
}

AudioClipHandle BufferAudioBackend::AsClip(std::string name) const {
    // The clip gets its own copy of the frames, so later mixing does not change it.
    return AudioClip::FromSamples(std::move(name), frames_, SampleRate(), 2);
}

}  // namespace eng
