#include "app/RunConfig.h"

#include "app/CommandLine.h"

namespace app {

RunConfig RunConfig::From(const Options& options) {
    return RunConfig{options.headless, options.dataDir, options.windowWidth, options.windowHeight};
}

}  // namespace app
