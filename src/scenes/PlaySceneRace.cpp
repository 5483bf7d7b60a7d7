/*
 * Picks the level record, then the player's car from it, then the pacer from that car, and hands
 * back copies of all three.
 */
#include "scenes/PlaySceneRace.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/GameData.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "platform/store/SettingsStore.h"

namespace scenes {
namespace {

const CarDate& PacerOf(const GameData& table, const CarDate& car) {
    const std::vector<CarDate>& cars = table.carDatas;
    const auto same = [&](const CarDate& other) { return other.id == car.id; };
    const auto at = std::find_if(cars.begin(), cars.end(), same);
    if (at == cars.end() || cars.size() == 1) return car;
    // With cars 1, 2 and 3, car 1 gets 2 and car 3 gets 2; the size check above ensures the last
    // car has one before it.
    return std::next(at) != cars.end() ? *std::next(at) : *std::prev(at);
}

}  // namespace

PlaySceneRace PlaySceneRace::Pick() {
    return Pick(DataCenter::ReadTable(), eng::SettingsStore::Current().GetInt(G::LEVEL, 1));
}

PlaySceneRace PlaySceneRace::Pick(const GameData& table, int level) {
    PlaySceneRace race;
    race.level = level;
    race.levelData = GameManager::PickLevel(table, level);
    // Goes by the record's id, since a level past the table gets a record whose id differs from
    // `level`.
    race.car = GameManager::PickCar(table, race.levelData.id);
    race.pacer = PacerOf(table, race.car);
    return race;
}

}  // namespace scenes
