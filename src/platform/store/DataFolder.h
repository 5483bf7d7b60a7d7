#pragma once
#include <filesystem>
#include <functional>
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

    // A write to the folder has completed (a settings save, an analytics line). Where the
    // folder is a copy in memory of lasting storage (a browser page's IndexedDB), the hook
    // set by the platform's start-up writes the copy back; elsewhere there is none.
    static void Saved();
    static void SetSavedHook(std::function<void()> hook);
};

}  // namespace eng
