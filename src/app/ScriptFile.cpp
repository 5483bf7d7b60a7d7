/*
 * Loads a press script in two stages: the file is read whole into memory, then the input source
 * parses the text, calling back here to check control names against the HUD's list. Each stage
 * reports a bare reason, and the loader puts the path in front of it.
 */
#include "app/ScriptFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/ScriptedInputSource.h"
#include "scenes/HudControls.h"

namespace app {
namespace {

bool ReadWhole(const std::string& path, std::string& text, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        // A path that exists but is a folder, say, leaves `status` clear, so it gets words of its
        // own.
        error = status ? status.message() : "not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    // For an empty file this sets the fail bit of `buffer`, not of `in`, so an empty script still
    // counts as read.
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        error = std::strerror(errno);
        return false;
    }
    text = buffer.str();
    return true;
}

// A press of a control the HUD does not have would only be a remark when its time came.
std::string UnknownControl(const std::string& control) {
    const std::vector<std::string>& names = scenes::HudControlNames();
    // An empty answer means the control is known.
    if (std::find(names.begin(), names.end(), control) != names.end()) return "";
    std::string known;
    for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
    return "'" + control + "' is not a control of the game (they are: " + known + ")";
}

}  // namespace

bool LoadScriptFile(const std::string& path, eng::ScriptedInputSource& presses, std::string& error) {
    std::string text;
    std::string problem;
    if (!ReadWhole(path, text, problem)) {
        error = path + ": cannot be read: " + problem;
        return false;
    }
    if (presses.AddScript(text, problem, UnknownControl)) return true;
    error = path + ": " + problem;
    return false;
}

}  // namespace app
