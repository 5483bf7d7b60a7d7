#pragma once
#include <string>
#include <vector>

namespace eng {

// A library the engine is built on: the version its headers had, and the one loaded now
// where the library can say (empty where it cannot, or where it is linked in whole).
struct LibraryVersion {
    std::string name;
    std::string built;
    std::string running;
};

// What this build of the engine is, for --version and bug reports.
struct BuildInfo {
    std::string platform;  // "desktop (Linux x86_64)", "web (WebAssembly)", "Android (arm64)"
    std::string compiler;  // "GCC 12.2.0", "clang 14.0.6"
    std::string build;     // the build type, and the sanitizers when there are any
    std::vector<LibraryVersion> libraries;
};

BuildInfo ThisBuild();

}  // namespace eng
