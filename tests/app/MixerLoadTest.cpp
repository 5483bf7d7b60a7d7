// The desktop program loads the sound mixer, and the decoders and sound servers it brings,
// only when it opens a sound device: a headless run starts without them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/StoreTempFolder.h"

namespace {

// What the dynamic loader says it loaded for a run of the program with `args`.
std::string LoadedBy(const StoreTempFolder& folder, const std::string& args) {
    const std::string command = "LD_DEBUG=files '" + std::string(SHIFTLINE_BINARY) + "' " + args +
                                " --quiet --data-dir '" + (folder.Path() / "data").string() + "' > /dev/null 2> '" +
                                (folder.Path() / "loader.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << folder.Read("loader.txt");
    return folder.Read("loader.txt");
}

TEST(MixerLoad, AHeadlessRaceNeverLoadsTheMixer) {
    StoreTempFolder folder;
    const std::string loaded = LoadedBy(folder, "--headless --autoplay perfect --max-seconds 2");
    ASSERT_THAT(loaded, testing::HasSubstr("libSDL2-2.0.so.0")) << "the loader told nothing";
    EXPECT_THAT(loaded, testing::Not(testing::HasSubstr("libSDL2_mixer")));
    EXPECT_THAT(loaded, testing::Not(testing::HasSubstr("libfluidsynth")));
}

TEST(MixerLoad, TheVersionTextLoadsItToNameTheOneRunning) {
    StoreTempFolder folder;
    EXPECT_THAT(LoadedBy(folder, "--version"), testing::HasSubstr("libSDL2_mixer-2.0.so.0"));
}

}  // namespace
