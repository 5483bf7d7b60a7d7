#pragma once
#include <cstddef>

namespace eng {

// A sound made while it plays (an engine note, a piece of music): the mixer asks it for the
// next frames as it needs them, on the game's thread.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Writes the next `frames` stereo frames (left, right interleaved, -1..1) at `sampleRate`
    // into `out`. Returns how many it wrote; fewer than asked means the sound has ended.
    virtual size_t Render(float* out, size_t frames, int sampleRate) = 0;
};

}  // namespace eng
