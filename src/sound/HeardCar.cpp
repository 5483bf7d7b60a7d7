#include "sound/HeardCar.h"

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/GameManager.h"

HeardCar HeardCar::Find() {
    HeardCar heard;
    const GameManager* game = GameManager::instance.get();
    if (!game) return heard;
    heard.phase = game->gp;
    heard.move = game->playerMove.get();
    heard.car = game->player.get();
    return heard;
}

bool HeardCar::RidingPath() const { return car && car->pathFollower && car->pathFollower->pathCreator; }

float HeardCar::Speed() const {
    if (RidingPath()) return car->pathFollower->speed * move->speedCurve;
    return move ? move->speed : 0.0f;
}

bool HeardCar::Blown() const { return car && car->bomb && car->bomb->ActiveSelf(); }

int HeardCar::Gear() const { return move ? static_cast<int>(move->carCurGrade) : 0; }

const CarRankData* HeardCar::BandsOf(int gear) {
    if (gear == 0 || !G::dc.gd) return nullptr;
    const auto& bands = G::dc.gd->carRankDatasDict;
    const auto found = bands.find(gear);
    return found == bands.end() ? nullptr : &found->second;
}
