#include "car/TimeslipMeter.h"

#include <utility>

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/Reach.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

TimeslipMeter* TimeslipMeter::OfRace() {
    Player* car = Reach::Car();
    return car ? car->GetComponent<TimeslipMeter>() : nullptr;
}

void TimeslipMeter::FixedUpdate() {
    if (slip_.Ended()) return;
    const PlayerMove* move = Reach::GearModel();
    if (!going_) {
        if (!Reach::InPhase(GamePhase::Play)) return;
        going_ = true;
        lineZ_ = Owner().Position().z;
        heldNitro_ = move ? move->nitrogenNum : 0;
    }
    CountNitro();
    if (Reach::InPhase(GamePhase::GameOver)) {
        slip_.End(Now(), true);
        return;
    }
    // On the strip only the blow-up (or a speed past any number) takes the drive away; at
    // the ramp the car gives it up to ride the jump.
    if (!slip_.PastRamp() && Reach::InPhase(GamePhase::Play) && move && move->force == 0.0f) {
        slip_.End(Now(), false);
        return;
    }
    slip_.Sample(Now(), Metres(), Kmh());
    ++steps_;
}

double TimeslipMeter::Now() const { return static_cast<double>(steps_) * eng::Time::FixedDeltaTime(); }

float TimeslipMeter::Metres() const { return Owner().Position().z - lineZ_; }

// As the gear model measures it, so a shift's speed and the samples agree.
float TimeslipMeter::Kmh() const {
    const auto* body = GetComponent<eng::RigidBody>();
    return body ? glm::length(body->Velocity()) * eng::KMH_PER_MS : 0.0f;
}

// Charges are earned on the strip and fired on the perform path, never between two looks.
void TimeslipMeter::CountNitro() {
    const PlayerMove* move = Reach::GearModel();
    if (!move) return;
    if (move->nitrogenNum > heldNitro_) earned_ += move->nitrogenNum - heldNitro_;
    if (move->nitrogenNum < heldNitro_) fired_ += heldNitro_ - move->nitrogenNum;
    heldNitro_ = move->nitrogenNum;
}

void TimeslipMeter::NoteShift(int from, int gear, bool accepted, float kmh, const std::string& rating) {
    TimeslipShift shift;
    shift.from = from;
    shift.gear = gear;
    shift.accepted = accepted;
    shift.kmh = kmh;
    shift.rating = rating;
    if (const CarRankData* left = from != 0 ? G::dc.GearBands(from) : nullptr) {
        shift.windowLow = left->minRightSwitchSpeed;
        shift.windowHigh = left->maxRightSwitchSpeed;
    }
    slip_.Shift(std::move(shift));
}

void TimeslipMeter::NoteRamp(float trapKmh) {
    if (going_) slip_.Ramp(Now(), Metres(), Kmh(), trapKmh);
}

const TimeslipFigures& TimeslipMeter::Figures(bool won) {
    CountNitro();
    slip_.Nitro(earned_, fired_);
    if (const Player* car = Reach::Car()) slip_.JumpPath(car->pathNum);
    slip_.End(Now(), won);
    return slip_.Figures();
}
