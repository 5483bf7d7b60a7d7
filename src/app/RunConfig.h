#pragma once
#include <string>

namespace app {

struct Options;

// What building an engine for the game needs to know about the run.
struct RunConfig {
    // No window, no sound device, no renderer.
    bool headless = true;
    // --data-dir as given; empty means the default folder (see eng::DataFolder::Resolve).
    std::string dataDir;
    int windowWidth = 540;
    int windowHeight = 960;

    static RunConfig From(const Options& options);
};

}  // namespace app
