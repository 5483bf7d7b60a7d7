// Inputs the fuzz targets (tests/fuzz) found to break a reader, kept here so they stay fixed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/DataTestWorld.h"
#include "data/GameDataError.h"
#include "platform/store/AtomicFile.h"

namespace {

struct Finding {
    const char* name;
    std::string text;
};

void PrintTo(const Finding& finding, std::ostream* out) { *out << finding.name; }

// Numbers beyond a double: the JSON library reports them as out of range rather than as a
// syntax error, and the reader let that escape, which ended the program.
const Finding NUMBER_OVERFLOWS[] = {
    {"InAList", R"({"keys":["Money"],"values":[1e400]})"},
    {"FoundByTheWalletTarget", "3.4028236e381,\"-[\"},"},
    {"Negative", R"({"keys":["Money"],"values":[-1e400]})"},
};

struct NumberOverflow : testing::TestWithParam<Finding> {
    DataTestWorld world;
};

TEST_P(NumberOverflow, InTheGameDataIsBadGameDataNamingTheNumber) {
    world.WriteGameData(SmallTableWith("\"retryAdSeq\": [1, 3]", "\"retryAdSeq\": " + GetParam().text));
    DataCenter dc;
    try {
        dc.Load();
        FAIL() << "loaded";
    } catch (const GameDataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("game_data.json"));
        EXPECT_THAT(error.Problem(), testing::HasSubstr("number overflow"));
    }
    EXPECT_FALSE(dc.gd);
}

TEST_P(NumberOverflow, InTheSavedWalletKeepsTheTextAsideAndStartsEmpty) {
    world.WriteGameData(SMALL_TABLE);
    world.Store().SetString("data_center", GetParam().text);
    DataCenter dc;
    dc.Load();
    EXPECT_EQ(dc.GetMoney(), 0);
    EXPECT_EQ(world.Store().GetString("data_center_unreadable"), GetParam().text);
    EXPECT_FALSE(world.Store().HasKey("data_center"));
    EXPECT_TRUE(world.Logged("number overflow"));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, NumberOverflow, testing::ValuesIn(NUMBER_OVERFLOWS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Found by killing the game mid-save (CrashSafetyTest): each kill during a save left its
// temporary copy of the settings in the data folder for good.
TEST(CutShortSaves, TheirCopiesAreRemovedWhenTheStoreOpensAndNothingElse) {
    StoreTempFolder folder;
    const std::vector<std::string> kept = {"settings.json", "settings.json.bad-20240101T000000Z",
                                           "other.json.tmp-AbCdEf", "settings.jsonx.tmp-1"};
    for (const std::string& name : kept) folder.Write(name, "{}");
    folder.Write("settings.json.tmp-Q1w2E3", R"({"ints":{"Level":2}})");
    folder.Write("settings.json.tmp-", "");
    eng::Engine engine;
    engine.EmplaceService<eng::SettingsStore>(folder.Path());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"other.json.tmp-AbCdEf", "settings.json",
                                                        "settings.json.bad-20240101T000000Z", "settings.jsonx.tmp-1"}));
    EXPECT_FALSE(eng::SettingsStore::Current().HasKey("Level")) << "a cut-short save is never read";
}
