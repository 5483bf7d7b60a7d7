// Game data text → the configuration table, through the load the play scene runs
// (DataCenter::Load: parse, Init, validation). A table that loads must let a race start for
// every level; one that does not must leave the previous table in place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "data/DataCenter.h"
#include "data/GameDataError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"

namespace {

struct World {
    FuzzFolder folder;
    eng::Engine engine;
    DataCenter dc;

    World() {
        eng::LogSink::SetQuiet(true);
        eng::Resources::SetFolder(folder.Path());
        engine.EmplaceService<eng::SettingsStore>(folder.Path());
    }
};

// What the flow controller and the gear code read of a level's car.
void RequireRaceable(const GameData& table) {
    FUZZ_REQUIRE(!table.levels.empty() && !table.carDatas.empty(), "a loaded table has a level and a car");
    for (const LevelData& level : table.levels) {
        const auto found = table.carDatesDict.find(level.id);
        const CarDate& car = found != table.carDatesDict.end() ? found->second : table.carDatas.front();
        FUZZ_REQUIRE(car.GradeCount >= 1 && car.GradeCount <= GameData::MAX_GRADE, "a car has 1 to 6 gears");
        for (int gear = 1; gear <= car.GradeCount; ++gear) {
            const auto band = table.carRankDatasDict.find(gear);
            FUZZ_REQUIRE(band != table.carRankDatasDict.end(), "every gear of a car has its band");
            FUZZ_REQUIRE(band->second.acceleration.size() >= 4, "a band has four acceleration factors");
            FUZZ_REQUIRE(band->second.minSpeed <= band->second.maxSpeed, "a band's speeds ascend");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    world.folder.Write("game_data.json", std::string(reinterpret_cast<const char*>(data), size));
    const bool hadTable = world.dc.gd.has_value();
    const size_t levelsBefore = hadTable ? world.dc.gd->levels.size() : 0;
    try {
        world.dc.Load();
        RequireRaceable(*world.dc.gd);
    } catch (const GameDataError& error) {
        FUZZ_REQUIRE(std::string(error.what()).find("game_data.json") != std::string::npos,
                     "the message names the file");
        FUZZ_REQUIRE(world.dc.gd.has_value() == hadTable, "bad data keeps the previous table");
        FUZZ_REQUIRE(!hadTable || world.dc.gd->levels.size() == levelsBefore, "bad data keeps the previous table");
    }
    return 0;
}
