#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Where the game keeps what it saves (settings, analytics log).
class DataFolder {
public:
    // `explicitDir` (from --data-dir) when not empty, else $XDG_DATA_HOME/shiftline, else
    // ~/.local/share/shiftline. The folder is created when missing; if that fails a log line
    // says so and the path is still returned, so later saves report their own failure.
    static std::filesystem::path Resolve(const std::string& explicitDir);

    // Creates `folder` when missing. Empty when it is a folder now, else why it is not.
    static std::string Create(const std::filesystem::path& folder);
};

}  // namespace eng
