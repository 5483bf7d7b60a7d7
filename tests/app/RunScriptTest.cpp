// scripts/run without a display plays its demo race in a data folder of its own: the player's
// saved progress is never touched, and the folder is gone afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/StoreTempFolder.h"

namespace {

std::filesystem::path Repo() { return std::filesystem::path(SHIFTLINE_SOURCE_ASSETS).parent_path(); }

// A copy of scripts/run beside stand-ins for what it calls: the package installer and cmake do
// nothing, and build/release/shiftline notes its arguments and runs the built game with them.
void MakeTree(const StoreTempFolder& folder) {
    std::filesystem::create_directories(folder.Path() / "tree/scripts");
    std::filesystem::copy_file(Repo() / "scripts/run", folder.Path() / "tree/scripts/run");
    folder.Write("tree/scripts/deps", "#!/bin/sh\nexit 0\n");
    folder.Write("bin/cmake", "#!/bin/sh\nexit 0\n");
    folder.Write("tree/build/release/shiftline", "#!/bin/sh\necho \"$@\" > \"" + (folder.Path() / "args.txt").string() +
                                                     "\"\nexec \"" + SHIFTLINE_BINARY + "\" \"$@\"\n");
    for (const char* file : {"tree/scripts/run", "tree/scripts/deps", "bin/cmake", "tree/build/release/shiftline"})
        std::filesystem::permissions(folder.Path() / file, std::filesystem::perms::owner_all);
}

TEST(RunScript, TheHeadlessDemoPlaysInAThrowawayDataFolder) {
    StoreTempFolder folder;
    MakeTree(folder);
    const std::string home = (folder.Path() / "home").string();
    std::filesystem::create_directories(home);
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='" + home + "' PATH='" +
                                (folder.Path() / "bin").string() + ":" + std::getenv("PATH") + "' '" +
                                (folder.Path() / "tree/scripts/run").string() + "' > '" +
                                (folder.Path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("out.txt");
    EXPECT_THAT(folder.Read("out.txt"), testing::HasSubstr("\"races\":1,\"wins\":1"));
    std::istringstream args(folder.Read("args.txt"));
    std::string word;
    std::string demo;
    while (args >> word)
        if (word == "--data-dir") args >> demo;
    ASSERT_FALSE(demo.empty()) << "the demo names a data folder of its own: " << folder.Read("args.txt");
    EXPECT_FALSE(std::filesystem::exists(demo)) << "the demo's folder is removed";
    EXPECT_FALSE(std::filesystem::exists(home + "/.local/share/shiftline")) << "the player's saves were touched";
}

}  // namespace
