/*
 * Takes a snapshot of the player's car and answers the sounds' questions about it. Without a flow
 * controller both pointers stay null, and the queries then give zero, false or null.
 */
#include "sound/HeardCar.h"

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"

HeardCar HeardCar::Find() {
    HeardCar heard;
    const GameManager* game = Reach::Flow();
    if (!game) return heard;
    heard.phase = game->gp;
    heard.move = Reach::GearModel();
    heard.car = Reach::Car();
    return heard;
}

bool HeardCar::RidingPath() const { return car && car->pathFollower && car->pathFollower->pathCreator; }

float HeardCar::Speed() const {
    if (RidingPath()) return car->pathFollower->speed * move->speedCurve;
    return move ? move->speed : 0.0f;
}

bool HeardCar::Blown() const { return car && car->bomb && car->bomb->ActiveSelf(); }

// A missing move reads as 0, the same as neutral, so Bands gives null too.
int HeardCar::Gear() const { return move ? static_cast<int>(move->carCurGrade) : 0; }

const CarRankData* HeardCar::Bands() const { return Gear() == 0 ? nullptr : G::dc.GearBands(Gear()); }
