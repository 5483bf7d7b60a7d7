#pragma once
#include <string>

namespace eng {
class ScriptedInputSource;
}

namespace app {

// Adds the timed presses of a --script file to `presses`: one per line, "<seconds> <control>"
// or "<seconds> tap <x> <y>" in canvas units, '#' comments and blank lines allowed. On an
// unreadable file or a bad line nothing is added and `error` reads "<file>: line N: <problem>"
// (or "<file>: <why it cannot be read>").
bool LoadScriptFile(const std::string& path, eng::ScriptedInputSource& presses, std::string& error);

}  // namespace app
