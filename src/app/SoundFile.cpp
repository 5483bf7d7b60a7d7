/*
 * Opens the output file early and fills it once, late: the sound backend's buffer is taken as one
 * clip, encoded in memory and written in a single call.
 */
#include "app/SoundFile.h"

#include "platform/audio/BufferAudioBackend.h"
#include "platform/audio/WavEncoder.h"

namespace app {

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path, std::string* error) {
    auto file = std::make_unique<SoundFile>();
    file->out_.open(path, std::ios::binary | std::ios::trunc);
    if (!file->out_) {
        *error = "cannot write '" + path + "'";
        return nullptr;
    }
    return file;
}

bool SoundFile::Write(eng::AudioBackend& sound, std::string* error) {
    // Only a backend that mixes into memory has a clip to hand over; with another kind the file
    // stays empty.
    auto* buffer = dynamic_cast<eng::BufferAudioBackend*>(&sound);
    if (!buffer) {
        *error = "no sound was mixed";
        return false;
    }
    const std::vector<uint8_t> wav = eng::WavEncoder::Encode(*buffer->AsClip("run"));
    out_.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // The stream buffers its output, so a full disk may show only after this flush; the check has
    // to follow it.
    out_.flush();
    if (!out_) *error = "the sound file could not be written";
    return static_cast<bool>(out_);
}

}  // namespace app
