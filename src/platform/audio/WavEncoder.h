#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace eng::WavEncoder {

// The clip's samples as a 16-bit PCM WAV file (little-endian, whatever the machine).
std::vector<uint8_t> Encode(const AudioClip& clip);

}  // namespace eng::WavEncoder
