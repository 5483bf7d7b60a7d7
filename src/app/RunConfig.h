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
    // A headless run that still draws offscreen, only for the frames a screenshot asks for.
    bool offscreenScreenshots = false;
    // Above 0: mix the sound into memory at this rate, in step with game time, instead of
    // playing it (a sound file, tests that listen).
    int recordSoundRate = 0;

    static RunConfig From(const Options& options);
};

}  // namespace app
