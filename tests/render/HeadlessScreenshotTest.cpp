#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "app/Runner.h"
#include "platform/StoreTempFolder.h"

namespace {

// A headless run asked for a screenshot draws offscreen, only for that frame, and goes on.
TEST(HeadlessScreenshot, IsWrittenAsAPngAndTheRunEndsNormally) {
    // The shared window keeps the GL driver loaded while the run opens and closes its own.
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem;
    StoreTempFolder folder;
    const std::string shot = (folder.Path() / "start.png").string();
    const std::string data = (folder.Path() / "data").string();
    std::vector<std::string> args{"shiftline", "--headless",   "--quiet", "--data-dir",      data, "--max-seconds",
                                  "0.5",       "--screenshot", shot,      "--screenshot-at", "0.2"};
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunProgram(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
    std::ifstream png(shot, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << err.str();
}

}  // namespace
