/*
 * Turns the parsed command line into what an engine is built from.
 */
#include "app/RunConfig.h"

#include "app/CommandLine.h"

namespace app {
namespace {
constexpr int SOUND_FILE_RATE = 44100;
}  // namespace

RunConfig RunConfig::From(const Options& options) {
    // These values are positional and must keep the order of RunConfig's fields.
    return RunConfig{options.headless,
                     options.dataDir,
                     options.windowWidth,
                     options.windowHeight,
                     options.headless && !options.screenshot.empty(),
                     options.soundOut.empty() ? 0 : SOUND_FILE_RATE};
}

}  // namespace app
