#pragma once
#include <string>

namespace app {

// What --version prints: the version, what the build is (desktop or web, build type,
// compiler), the libraries it is built with, and the data folder the program reads when no
// --assets is given.
std::string VersionText();
// Its first line: the program and its version, "shiftline 1.0.0".
std::string ProgramVersion();

}  // namespace app
