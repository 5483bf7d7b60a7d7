/*
 * Checks how PlaySceneRace::Pick turns a table and a level number into a race: the level's data,
 * the player's car and the pacer's. Small hand-made tables cover the rules and their edges, and
 * the last test runs the shipped table against the shipped looks and places. Each test keeps a
 * GameProcess with a fixed seed alive while it picks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameProcess.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "platform/store/Resources.h"
#include "scenes/PlaySceneRace.h"
#include "scenes/content/PlaySceneContent.h"

namespace {

using scenes::PlaySceneRace;

// Three levels, each with the car of its id.
GameData Table() {
    GameData table;
    table.levels = {LevelData{1}, LevelData{2}, LevelData{3}};
    table.carDatas = {CarDate{1, "Coupe", 3}, CarDate{2, "Wagon", 4}, CarDate{3, "Dragster", 6}};
    table.Init();
    return table;
}

// The car and pacer are the expected ids. The text in what becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct RaceCase {
    const char* what;
    int level;
    int car;
    int pacer;
};

class PickedRace : public testing::TestWithParam<RaceCase> {
protected:
    app::GameProcess process{{.seed = 7}};
};

TEST_P(PickedRace, IsTheLevelOfItsNumberWithTheCarOfThatLevelAndTheNextCarForThePacer) {
    const RaceCase& c = GetParam();
    const PlaySceneRace race = PlaySceneRace::Pick(Table(), c.level);
    EXPECT_EQ(race.level, c.level);
    EXPECT_EQ(race.levelData.id, c.level);
    EXPECT_EQ(race.car.id, c.car);
    EXPECT_EQ(race.pacer.id, c.pacer);
}

// The pacer is the car after the player's, except at the end of the table: level 3 has car 3 and
// no car 4 follows, so car 2 paces it.
INSTANTIATE_TEST_SUITE_P(Levels, PickedRace,
                         testing::Values(RaceCase{"first", 1, 1, 2}, RaceCase{"middle", 2, 2, 3},
                                         RaceCase{"last_car_paced_by_the_one_before", 3, 3, 2}),
                         [](const testing::TestParamInfo<RaceCase>& info) { return info.param.what; });

TEST(PlaySceneRace, PastTheTableARandomLevelIsRacedWithItsCarUnderTheLevelNumberReached) {
    const app::GameProcess process{{.seed = 7}};
    std::set<int> drawn;
    // Level 40 is past the three in the table, so level stays 40 while levelData is one of them. A
    // hundred draws let each of the three turn up.
    for (int i = 0; i < 100; ++i) {
        const PlaySceneRace race = PlaySceneRace::Pick(Table(), 40);
        EXPECT_EQ(race.level, 40);
        EXPECT_EQ(race.car.id, race.levelData.id);
        drawn.insert(race.levelData.id);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST(PlaySceneRace, ALevelWithoutItsCarRacesTheFirstAndOneCarPacesItself) {
    const app::GameProcess process{{.seed = 7}};
    GameData table;
    // Level 5 has no car 5, so the race falls back to the first car, which is also the only one
    // left to pace.
    table.levels = {LevelData{5}};
    table.carDatas = {CarDate{1, "Only", 3}};
    table.Init();
    const PlaySceneRace race = PlaySceneRace::Pick(table, 5);
    EXPECT_EQ(race.car.name, "Only");
    EXPECT_EQ(race.pacer.name, "Only");
}

// The shipped levels as a player meets them: each car drawn as its own name, a pacer that never
// looks like the player's car, and the levels spread over three places, each raced in turn.
TEST(PlaySceneRace, EveryShippedLevelRacesItsOwnCarBesideAnotherInOneOfThreePlaces) {
    const app::GameProcess process{{.seed = 7}};
    eng::Resources::SetFolder(SHIFTLINE_SOURCE_ASSETS);
    const GameData table = DataCenter::ReadTable();
    const auto content = scenes::content::PlaySceneContent::Load(false);
    // The folder is needed only for the two reads above; the checks work on what they returned.
    eng::Resources::SetFolder({});
    const auto& cars = content->cars;
    std::set<std::string> looks;
    std::vector<std::string> places;
    for (const LevelData& level : table.levels) {
        const PlaySceneRace race = PlaySceneRace::Pick(table, level.id);
        const std::string& player = cars.LookFor(race.car.name, cars.player.look).name;
        EXPECT_EQ(player, race.car.name) << "level " << level.id << " draws its car";
        EXPECT_NE(cars.LookFor(race.pacer.name, cars.opponent.look).name, player) << "level " << level.id;
        looks.insert(player);
        const std::string& place = content->places.For(level.id).name;
        // A place is added only when it differs from the last one, so a place that came back later
        // would be listed twice: day, dusk, day makes three entries.
        if (places.empty() || places.back() != place) places.push_back(place);
    }
    EXPECT_EQ(looks.size(), 12u) << "twelve cars, none drawn twice";
    EXPECT_EQ(places, (std::vector<std::string>{"day", "dusk", "night"})) << "each place a run of levels";
}

}  // namespace
