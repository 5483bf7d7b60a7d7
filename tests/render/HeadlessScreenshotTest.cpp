#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PictureRegions.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "StartScreenCheck.h"
#include "app/Runner.h"
#include "platform/StoreTempFolder.h"

namespace {

// A headless run asked for a screenshot draws offscreen, only for that frame, and goes on: the
// file holds the start screen in the default 540 x 960 window.
TEST(HeadlessScreenshot, IsWrittenAsAPngOfTheStartScreenAndTheRunEndsNormally) {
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
    const eng::PixelImage picture = rendertest::ReadPng(shot);
    ASSERT_FALSE(picture.Empty()) << "a PNG at " << shot << ": " << err.str();
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    rendertest::ExpectStartScreen(picture);
}

}  // namespace
