#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

// Replaces a file as a whole or not at all: the text goes to a temporary file in the same
// folder, is flushed to disk and then renamed over the target, so a crash or a full disk
// mid-write leaves the previous file as it was.
class AtomicFile {
public:
    // The write system call, replaceable so tests can make a write fail halfway.
    using RawWrite = std::function<long(int fd, const char* data, size_t size)>;

    // False, with the reason in `error`, when the target could not be replaced.
    static bool Write(const std::filesystem::path& target, const std::string& text, std::string& error,
                      const RawWrite& rawWrite = {});
    // Removes the temporary files that writes of `target` cut short by a crash left beside it.
    // Only for a time when no write of `target` can be under way.
    static void RemoveLeftovers(const std::filesystem::path& target);
};

}  // namespace eng
