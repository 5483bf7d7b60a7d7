#include "app/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/input/ScriptedInputSource.h"

namespace app {

bool LoadScriptFile(const std::string& path, eng::ScriptedInputSource& presses, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    std::string problem;
    if (presses.AddScript(text.str(), problem)) return true;
    error = path + ": " + problem;
    return false;
}

}  // namespace app
