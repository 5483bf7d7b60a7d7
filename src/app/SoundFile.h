#pragma once
#include <fstream>
#include <memory>
#include <string>

namespace eng {
class AudioBackend;
}

namespace app {

// The run's sound as a WAV file (--sound-out): made at the start, so that a path that cannot
// be written is a bad command line before anything runs, and filled at the end of the run
// from the sound mixed in memory.
class SoundFile {
public:
    static std::unique_ptr<SoundFile> Open(const std::string& path, std::string* error);
    // False (and why) when `sound` mixed nothing into memory or the file could not be written.
    bool Write(eng::AudioBackend& sound, std::string* error);

private:
    std::ofstream out_;
};

}  // namespace app
