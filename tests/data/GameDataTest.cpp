/*
 * Writes small variants of a game table into a temporary assets folder and checks what DataCenter
 * makes of them: the parsed records, the dictionaries and derived values, or a GameDataError
 * naming the file, the key and the problem. GameDataTest supplies the folder and a DataCenter, and
 * its Loaded writes a text, loads it and hands back a copy of the table. BadTableTest runs one
 * test over a list of faulty tables. The last test loads the game's own table instead and checks
 * the rules a race depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/DataManager.h"
#include "data/DataTestWorld.h"
#include "data/GameDataError.h"

using testing::HasSubstr;

namespace {

struct GameDataTest : testing::Test {
    DataTestWorld world;
    DataCenter dc;

    // Each call overwrites the file, so a test can load several texts in turn. A refused text
    // leaves as an exception from Load, before gd is read.
    GameData Loaded(const std::string& text) {
        world.WriteGameData(text);
        dc.Load();
        return *dc.gd;
    }
};

}  // namespace

TEST_F(GameDataTest, ReadsEveryFieldAndBuildsTheDictionaries) {
    const GameData gd = Loaded(SMALL_TABLE);
    ASSERT_EQ(gd.levels.size(), 2u);
    EXPECT_EQ(gd.levels[0].showAd, 1);
    EXPECT_EQ(gd.levels[0].carId, 7);
    EXPECT_EQ(gd.adsConfig.masterSwitch, 1);
    // The file gives no such key, so 3 comes from the largest entry of retryAdSeq, [1, 3].
    EXPECT_EQ(gd.maxRetryAdSeqId, 3);
    EXPECT_EQ(gd.carRankDatasDict.at(2).minRightSwitchSpeed, 80.0f);
    EXPECT_EQ(gd.carRankDatasDict.at(2).acceleration, (std::vector<float>{4, 3, 2, 1}));
    EXPECT_EQ(gd.carDatesDict.at(1).name, "first");
    EXPECT_EQ(gd.carDatesDict.at(1).brakeSpeed, 12.5f);
    EXPECT_EQ(gd.multiplesDict.at(1).speedRange, 2.5f);
    // Level 2 is written with an id alone; a field left out reads as 0.
    EXPECT_EQ(gd.levelDict.at(2).showAd, 0);
}

// Built again (a retry, the next level), a scene reads the file again: a changed text is read
// anew, a bad one still refused, and the same text gives the same table.
TEST_F(GameDataTest, ReadsTheTableAgainWhenItsTextChanges) {
    EXPECT_EQ(Loaded(SMALL_TABLE).levelDict.at(1).carId, 7);
    EXPECT_EQ(Loaded(SmallTableWith(R"("carId": 7)", R"("carId": 9)")).levelDict.at(1).carId, 9);
    EXPECT_EQ(DataCenter::ReadTable().levelDict.at(1).carId, 9);
    world.WriteGameData("{");
    EXPECT_THROW(DataCenter::ReadTable(), GameDataError);
    EXPECT_EQ(Loaded(SMALL_TABLE).levelDict.at(1).carId, 7);
}

TEST_F(GameDataTest, ALaterRecordWithTheSameKeyWinsInTheDictionary) {
    const GameData gd = Loaded(SmallTableWith(R"({"id": 2})", R"({"id": 1, "carId": 9})"));
    // The list keeps both records; only the dictionary, keyed by id, drops the earlier one.
    EXPECT_EQ(gd.levels.size(), 2u);
    EXPECT_EQ(gd.levelDict.size(), 1u);
    EXPECT_EQ(gd.levelDict.at(1).carId, 9);
}

TEST_F(GameDataTest, MaxRetryAdSeqIdIsTheLargestValueWithTheFileAsFloor) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"[1, 3]", "", 3},
        {"[]", "", 0},
        {"[]", R"("maxRetryAdSeqId": 4,)", 4},
        {"[1, 3]", R"("maxRetryAdSeqId": 9,)", 9},
    };
    for (const auto& [seq, floor, expected] : cases) {
        const std::string text = SmallTableWith("[1, 3]", seq);
        // substr(1) cuts the opening brace so the extra key can go in right after a new one; its
        // text brings its own comma.
        EXPECT_EQ(Loaded("{" + std::string(floor) + text.substr(1)).maxRetryAdSeqId, expected) << seq << floor;
    }
}

TEST_F(GameDataTest, GetLevelDataCountsFromOneAndFakesTheRest) {
    const GameData gd = Loaded(SMALL_TABLE);
    EXPECT_EQ(gd.GetLevelData(1).carId, 7);
    EXPECT_EQ(gd.GetLevelData(2).id, 2);
    // Numbers outside the table give a record of zeros, not an exception, so a caller can tell it
    // by its id of 0.
    for (int past : {3, 100, 0, -5}) {
        const LevelData fake = gd.GetLevelData(past);
        EXPECT_EQ(fake.id, 0) << past;
        EXPECT_EQ(fake.showAd, 0) << past;
        EXPECT_EQ(fake.carId, 0) << past;
    }
}

TEST_F(GameDataTest, UnknownKeysAreIgnored) {
    const GameData gd = Loaded(SmallTableWith(R"("name": "first",)", R"("name": "first", "colour": [1, {}],)"));
    EXPECT_EQ(gd.carDatas[0].GradeCount, 2);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The key has to match exactly, with list positions counted from 0; the problem need
// only occur within the message.
struct BadTable {
    const char* name;
    std::string text;
    const char* key;
    const char* problem;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// struct's raw bytes.
void PrintTo(const BadTable& table, std::ostream* out) { *out << table.name; }

struct BadTableTest : GameDataTest, testing::WithParamInterface<BadTable> {};

TEST_P(BadTableTest, StopsTheLoadWithOneErrorAndKeepsThePreviousTable) {
    // A saved balance and a good table are in place first, so the checks at the end can show that
    // a failed load changes neither.
    world.Store().SetString("data_center", R"({"keys":["Money"],"values":[40]})");
    Loaded(SMALL_TABLE);
    world.WriteGameData(GetParam().text);
    try {
        dc.Load();
        FAIL() << "no error";
    } catch (const GameDataError& error) {
        EXPECT_THAT(error.File(), HasSubstr("game_data.json"));
        EXPECT_EQ(error.Key(), GetParam().key);
        EXPECT_THAT(error.Problem(), HasSubstr(GetParam().problem));
        EXPECT_THAT(error.what(), HasSubstr(std::string("game_data.json: ")));
    }
    EXPECT_EQ(dc.gd->levels.size(), 2u);
    EXPECT_EQ(dc.GetMoney(), 40);
}

// This must match the text in SMALL_TABLE to the character: SmallTableWith returns the table
// unchanged when it finds no match, and the load would then succeed and fail the test.
const char* const BAND_1 =
    R"("minSpeed": 0, "minIncreaseSpeed": 10, "minRightSwitchSpeed": 40, "maxRightSwitchSpeed": 50)";

// An empty key marks an error about the whole text. A replacement hits only the first match, so
// ThreeFactors reports carRankDatas[0] although both gears list the same factors. SevenGears lacks
// bands for gears 3 to 7 as well, but the range is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Data, BadTableTest,
    testing::Values(
        BadTable{"NotJson", "{\"levels\": [", "", "not JSON"},
        BadTable{"NotAnObject", "[]", "", "expected object, found array"},
        BadTable{"NoLevels", SmallTableWith(R"("levels")", R"("levelz")"), "levels", "missing"},
        BadTable{"NoAdsConfig", SmallTableWith(R"("adsConfig")", R"("ads")"), "adsConfig", "missing"},
        BadTable{"NoRetryAdSeq", SmallTableWith(R"("retryAdSeq")", R"("retry")"), "adsConfig.retryAdSeq", "missing"},
        BadTable{"NoBands", SmallTableWith(R"("carRankDatas")", R"("ranks")"), "carRankDatas", "missing"},
        BadTable{"NoCars", SmallTableWith(R"("carDatas")", R"("cars")"), "carDatas", "missing"},
        BadTable{"NoMultiples", SmallTableWith(R"("multiples")", R"("multi")"), "multiples", "missing"},
        BadTable{"LevelsNotArray", SmallTableWith(R"([{"id": 1, "showAd": 1, "carId": 7}, {"id": 2}])", "{}"), "levels",
                 "expected array of objects, found object"},
        BadTable{"WrongType", SmallTableWith(R"({"id": 2})", R"({"id": "2"})"), "levels[1].id",
                 "expected 32-bit integer, found string"},
        BadTable{"EmptyLevels", SmallTableWith(R"([{"id": 1, "showAd": 1, "carId": 7}, {"id": 2}])", "[]"), "levels",
                 "holds no level record"},
        BadTable{"EmptyCars",
                 SmallTableWith(R"([{"id": 1, "name": "first", "GradeCount": 2, "brakeSpeed": 12.5}])", "[]"),
                 "carDatas", "holds no car record"},
        BadTable{"GearWithoutBand", SmallTableWith(R"("GradeCount": 2)", R"("GradeCount": 3)"),
                 "carDatas[0].GradeCount", "gear 3 has no carRankDatas record"},
        BadTable{"NoGears", SmallTableWith(R"("GradeCount": 2)", R"("GradeCount": 0)"), "carDatas[0].GradeCount",
                 "0 is outside 1 to 6"},
        BadTable{"SevenGears", SmallTableWith(R"("GradeCount": 2)", R"("GradeCount": 7)"), "carDatas[0].GradeCount",
                 "7 is outside 1 to 6"},
        BadTable{"ThreeFactors", SmallTableWith("[4, 3, 2, 1]", "[4, 3, 2]"), "carRankDatas[0].acceleration",
                 "has 3 values, needs at least 4"},
        BadTable{
            "BandsOutOfOrder",
            SmallTableWith(
                BAND_1,
                R"("minSpeed": 0, "minIncreaseSpeed": 10, "minRightSwitchSpeed": 52.5, "maxRightSwitchSpeed": 50)"),
            "carRankDatas[0].maxRightSwitchSpeed", "50 is below minRightSwitchSpeed 52.5"},
        BadTable{"TopBelowWindow", SmallTableWith(R"("maxSpeed": 100)", R"("maxSpeed": 85)"),
                 "carRankDatas[1].maxSpeed", "85 is below maxRightSwitchSpeed 90"}),
    [](const testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, AMissingTableIsAnErrorNamingTheFile) {
    try {
        dc.Load();
        FAIL() << "no error";
    } catch (const GameDataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("game_data.json: (whole text): resource \"game_data\" not found"));
    }
    EXPECT_FALSE(dc.gd);
}

TEST_F(GameDataTest, ReadObjectReadsAnyRecordByResourceName) {
    world.folder.Write("assets/extra.json", R"({"id": 5, "speedRange": 1.5})");
    const Multiple multiple = DataManager::GetInstance().ReadObject<Multiple>("extra");
    EXPECT_EQ(multiple.id, 5);
    EXPECT_EQ(&DataManager::GetInstance(), DataManager::instance.get());
    EXPECT_THROW(DataManager::GetInstance().ReadObject<Multiple>("../extra"), GameDataError);
}

TEST(ShippedGameData, IsARaceableFirstTable) {
    DataTestWorld world;
    // DataTestWorld points the resources at an assets folder with no table in it, so the switch
    // has to come before the load.
    eng::Resources::SetFolder(SHIFTLINE_SOURCE_ASSETS);
    DataCenter dc;
    ASSERT_NO_THROW(dc.Load());
    const GameData& gd = *dc.gd;
    ASSERT_GE(gd.levels.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(gd.levelDict.count(id)) << id;
        ASSERT_TRUE(gd.carDatesDict.count(id)) << "car for level " << id;
        EXPECT_GE(gd.carDatesDict.at(id).GradeCount, 3);
        EXPECT_LE(gd.carDatesDict.at(id).GradeCount, 6);
    }
    // With 40 as the lower edge of gear 1's window and 30 as gear 2's minSpeed, a shift at 40 is
    // accepted, since 40 is at least 30.
    for (int gear = 2; gear <= GameData::MAX_GRADE; ++gear) {
        // A shift up inside the previous gear's window must be accepted by the next gear.
        EXPECT_LE(gd.carRankDatasDict.at(gear).minSpeed, gd.carRankDatasDict.at(gear - 1).minRightSwitchSpeed) << gear;
    }
    // The car starts from a standstill, so gear 1 has to accept a shift at speed 0.
    EXPECT_EQ(gd.carRankDatasDict.at(1).minSpeed, 0.0f);
}
