/*
 * Builds the file in memory: a 44-byte header whose sizes are worked out from the sample count
 * beforehand, then the samples in their stored order.
 */
#include "platform/audio/WavEncoder.h"

#include <cstring>

namespace eng::WavEncoder {
namespace {
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first by shifting, so the machine's own byte order plays no part: 44100 (0xAC44)
    // in four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + std::strlen(tag)); }
}  // namespace

std::vector<uint8_t> Encode(const AudioClip& clip) {
    const uint32_t channels = static_cast<uint32_t>(clip.channels);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    const std::vector<int16_t>& samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the tag and the size field themselves: 44 - 8 = 36 header bytes plus
    // the data.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // integer PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);  // bytes per second
    Put(out, channels * 2, 2);         // bytes per frame
    Put(out, 16, 2);                   // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (int16_t sample : samples) Put(out, static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace eng::WavEncoder
