#include "app/RunConfig.h"

#include "app/CommandLine.h"

namespace app {

RunConfig RunConfig::From(const Options& options) {
    return RunConfig{options.headless, options.dataDir, options.windowWidth, options.windowHeight,
                     options.headless && !options.screenshot.empty()};
}

}  // namespace app
