#include "car/GhostTrack.h"

#include <cmath>

#include "car/Player.h"
#include "flow/Reach.h"
#include "platform/core/GameObject.h"

namespace {

float Rounded(float value, float step) { return std::round(value / step) * step; }

}  // namespace

const GhostTrack* GhostTrack::OfRace() {
    const Player* car = Reach::Car();
    return car ? car->GetComponent<GhostTrack>() : nullptr;
}

// From green to the end of the run-out, where a won race is over (a lost one ends with its
// scene).
void GhostTrack::FixedUpdate() {
    if (ended_ || (!going_ && !Reach::InPhase(GamePhase::Play))) return;
    going_ = true;
    ended_ = Reach::InPhase(GamePhase::GameOver);
    const eng::Vec3 p = Owner().Position();
    const eng::Quat q = Owner().Rotation();
    constexpr float MM = 0.001f;
    constexpr float TURN = 0.0001f;
    poses_.push_back({Rounded(p.x, MM), Rounded(p.y, MM), Rounded(p.z, MM), Rounded(q.x, TURN), Rounded(q.y, TURN),
                      Rounded(q.z, TURN), Rounded(q.w, TURN)});
}
