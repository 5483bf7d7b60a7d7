#include "app/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/ScriptedInputSource.h"

namespace app {
namespace {

bool ReadWhole(const std::string& path, std::string& text, std::string& error) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) {
        error = status ? status.message() : "not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        error = std::strerror(errno);
        return false;
    }
    text = buffer.str();
    return true;
}

}  // namespace

bool LoadScriptFile(const std::string& path, eng::ScriptedInputSource& presses, std::string& error) {
    std::string text;
    std::string problem;
    if (!ReadWhole(path, text, problem)) {
        error = path + ": cannot be read: " + problem;
        return false;
    }
    if (presses.AddScript(text, problem)) return true;
    error = path + ": " + problem;
    return false;
}

}  // namespace app
