/*
 * Works out the folder for saved data from the explicit path, the environment or the user
 * database, and creates it. It also holds one process-wide hook that Saved runs after a write.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr const char* GAME_FOLDER = "shiftline";

// An unset or empty HOME falls back to the user database, and failing that to the working
// directory.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// A static inside the function is made on first use, so the hook can be set at any point of
// start-up.
std::function<void()>& SavedHook() {
    static std::function<void()> hook;
    return hook;
}

std::filesystem::path DefaultFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / GAME_FOLDER;
    }
    return HomeFolder() / ".local" / "share" / GAME_FOLDER;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::string& explicitDir) {
    const std::filesystem::path folder = explicitDir.empty() ? DefaultFolder() : std::filesystem::path(explicitDir);
    if (const std::string problem = Create(folder); !problem.empty())
        Log("Data folder " + folder.string() + " couldn't be created: " + problem);
    return folder;
}

void DataFolder::Saved() {
    // Calling an empty std::function throws, so without a hook this does nothing.
    if (SavedHook()) SavedHook()();
}

void DataFolder::SetSavedHook(std::function<void()> hook) { SavedHook() = std::move(hook); }

std::string DataFolder::Create(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here, so repeated calls are harmless.
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    if (!std::filesystem::is_directory(folder, error)) return "a file of that name is in the way";
    return "";
}

}  // namespace eng
