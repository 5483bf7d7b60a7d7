#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

// Reads settings.json without ever blocking or swallowing the device: only a regular file is
// read (a FIFO, a device or a link to one is refused without waiting on it), and only up to
// MAX_BYTES, so a runaway file cannot take the memory of the game.
class SettingsFile {
public:
    // 4 MiB: far above any settings the game writes (a wallet of 100,000 item keys is about
    // 1.3 MB), far below what would slow a start down.
    static constexpr size_t MAX_BYTES = size_t{4} << 20;

    enum class Outcome { Missing, Read, Unreadable };
    struct Result {
        Outcome outcome = Outcome::Missing;
        std::string text;     // with Read
        std::string problem;  // with Unreadable: "it is a FIFO, not a regular file", ...
    };

    static Result Read(const std::filesystem::path& file);
};

}  // namespace eng
