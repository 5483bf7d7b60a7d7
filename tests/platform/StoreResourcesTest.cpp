/*
 * Checks how a resource name becomes a file inside the assets folder, which names are refused, and
 * where that folder is looked for. The folder is state shared by the whole program: the fixture
 * points it into a temporary folder and resets it afterwards, so one test's choice does not reach
 * the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"
#include "platform/store/Resources.h"

using eng::Resources;
using eng::ResourceStatus;
using testing::HasSubstr;

namespace {

struct ResourcesTest : testing::Test {
    ResourcesTest() { Resources::SetFolder(folder.Path() / "assets"); }
    // Runs before the folder member is destroyed, so Resources does not go on pointing at it.
    ~ResourcesTest() override { Resources::SetFolder({}); }
    StoreTempFolder folder;
};

}  // namespace

TEST_F(ResourcesTest, ANameWithoutExtensionMeansItsJsonFile) {
    folder.Write("assets/game_data.json", "{}");
    folder.Write("assets/ui/labels.txt", "a label");
    const eng::ResourceText table = Resources::Load("game_data");
    ASSERT_TRUE(table) << table.error;
    EXPECT_EQ(table.text, "{}");
    EXPECT_EQ(table.file, (folder.Path() / "assets" / "game_data.json").string());
    EXPECT_EQ(Resources::Load("ui/labels.txt").text, "a label");
}

TEST_F(ResourcesTest, AMissingResourceIsAnErrorValue) {
    const eng::ResourceText missing = Resources::Load("game_data");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.status, ResourceStatus::Missing);
    EXPECT_THAT(missing.error, HasSubstr("\"game_data\" not found"));
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused) {
    // Lies just above assets, where "../secret" leads, so that refusal cannot be mistaken for a
    // file that isn't there.
    folder.Write("secret.json", "{}");
    folder.Write("assets/a/b.json", "{}");
    // "a/../b" would end up inside the folder and is refused all the same: the rule looks at the
    // ".." in the name, not at where the path ends. A backslash is refused too.
    for (const char* name : {"../x", "/etc/passwd", "a/../../b", "..", "../secret", "a/../b", "", "a\\b"}) {
        const eng::ResourceText refused = Resources::Load(name);
        EXPECT_EQ(refused.status, ResourceStatus::Refused) << name;
        EXPECT_THAT(refused.error, HasSubstr("refused")) << name;
        EXPECT_TRUE(refused.text.empty()) << name;
    }
}

TEST_F(ResourcesTest, ALinkOutOfTheFolderIsRefused) {
    folder.Write("secret.json", "{}");
    std::filesystem::create_directories(folder.Path() / "assets");
    std::filesystem::create_symlink(folder.Path() / "secret.json", folder.Path() / "assets" / "leak.json");
    // The name itself is harmless, so the refusal has to come from where the link leads.
    EXPECT_EQ(Resources::Load("leak").status, ResourceStatus::Refused);
}

TEST(StoreResources, WithoutAnAssetsFolderTheSourceTreeIsUsed) {
    Resources::SetFolder({});
    // Test programs are not built beside an assets folder.
    EXPECT_EQ(Resources::Folder(), std::filesystem::path(SHIFTLINE_SOURCE_ASSETS));
}

TEST(StoreResources, TheProgramsFolderLeadsToTheDataBesideItOrInstalledWithIt) {
    StoreTempFolder folder;
    folder.Write("build/assets/game_data.json", "{}");
    folder.Write("usr/share/shiftline/game_data.json", "{}");
    folder.Write("both/bin/assets/game_data.json", "{}");
    folder.Write("both/share/shiftline/game_data.json", "{}");
    std::filesystem::create_directories(folder.Path() / "usr/bin");
    std::filesystem::create_directories(folder.Path() / "bare/bin");
    const std::filesystem::path root = folder.Path();
    // The folder the program is in, and the data folder expected for it. An assets folder beside
    // the program comes first, then ../share/shiftline, then the source tree: "both" has the first
    // two and takes assets, "bare" has neither.
    const struct {
        std::filesystem::path program;
        std::filesystem::path data;
    } cases[] = {
        {root / "build", root / "build/assets"},
        {root / "usr/bin", root / "usr/share/shiftline"},
        {root / "both/bin", root / "both/bin/assets"},
        {root / "bare/bin", SHIFTLINE_SOURCE_ASSETS},
        {{}, SHIFTLINE_SOURCE_ASSETS},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::DefaultFolderFor(c.program), c.data) << c.program;
}
