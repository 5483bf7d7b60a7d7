#pragma once
#include <string>

namespace app {

// What --help prints: the options list of README.md, made plain at build time.
const std::string& HelpText();
// Its opening lines, the usage, for a bad command line.
std::string UsageText();

}  // namespace app
