#pragma once
#include <string>

namespace eng {
class ScriptedInputSource;
}

namespace app {

// Adds the timed presses of a --script file to `presses`: one per line, "<seconds> <control>"
// with a control of the HUD (scenes::HudControlNames) or "<seconds> tap <x> <y>" in canvas
// units; '#' starts a comment, blank lines and a UTF-8 byte-order mark are allowed. On an
// unreadable file or a bad line (an unknown control among them) nothing is added and `error`
// reads "<file>: line N: <problem>" (or "<file>: <why it cannot be read>").
bool LoadScriptFile(const std::string& path, eng::ScriptedInputSource& presses, std::string& error);

}  // namespace app
