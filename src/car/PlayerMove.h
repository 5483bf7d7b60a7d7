#pragma once
#include "car/CarCurGrade.h"
#include "car/SpeedHistory.h"
#include "platform/anim/TweenHandle.h"
#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"
#include "platform/math/Math.h"

namespace eng {
class Animator;
class RigidBody;
}  // namespace eng
struct CarRankData;
class Wheel;
class Player;

// The gear and speed model of the player's car: turns the engaged gear into drive on the four
// wheels from the gear's speed bands, cuts the drive at the gear's top speed, heats the engine
// while a gear is held over its right-switch window and blows it up past the limit, decides
// whether a shift is accepted, counts nitro charges, and switches the car between driving on
// its wheels and riding its carrier's path. Speeds are km/h, velocities m/s.
class PlayerMove : public eng::Component {
public:
    static constexpr float OVERHEAT_LIMIT = 6.0f;     // gauge value past which the engine blows
    static constexpr float OVERHEAT_MARGIN = 1.0f;    // km/h over the window before heating
    static constexpr float START_MOVE_FORCE = 20.0f;  // drive multiplier of the run-out
    static constexpr double GAME_END_DELAY = 3.0;     // s from the blow-up to the fail panel
    static constexpr float NITRO_BOOST_MIN = 10.0f;   // m/s of path speed per nitro charge
    static constexpr float NITRO_BOOST_MAX = 13.0f;

    eng::Ref<eng::GameObject> player;  // own object (Start)
    CarCurGrade carCurGrade = CarCurGrade::Grade_0;
    eng::Ref<eng::RigidBody> rg;  // own rigid body (Start)
    eng::Ref<Wheel> wheelFLCollider;
    eng::Ref<Wheel> wheelFRCollider;
    eng::Ref<Wheel> wheelBLCollider;
    eng::Ref<Wheel> wheelBRCollider;
    float force = 0.0f;                  // drive multiplier: N·m of torque per factor
    float aimAcceleration = 0.0f;        // factor of the current band
    float overheated = 0.0f;             // overheat gauge, 0 to OVERHEAT_LIMIT
    float speedCurve = eng::KMH_PER_MS;  // m/s to km/h
    int nitrogenNum = 0;                 // nitro charges, 0 to GradeCount
    float speed = 0.0f;                  // km/h at the last physics step

    float Speed() const { return speed; }
    // The speed at game time `at`: between the last physics steps, interpolated from them; at
    // or after the last one, `speed`. What a press at that moment is judged by.
    float SpeedAt(double at) const { return history_.Empty() || at >= history_.LastTime() ? speed : history_.At(at); }
    // The speed the HUD's readout showed at its last frame, km/h.
    float ShownSpeed() const { return shownSpeed_; }
    // Engages gear `index`; true when the shift is accepted (see IsChangeCarCurGradeFail).
    bool ChangeCarCurGrade(int index);
    // The same, judged at the speed of the moment the player asked for it.
    bool ChangeCarCurGrade(int index, float atSpeed);
    // Judges the gear just set: true when accepted (always for neutral); false when the car is
    // slower than the gear's minSpeed, which drops it into neutral. True means success.
    bool IsChangeCarCurGradeFail();
    // One more charge unless GradeCount are held; true when one was added.
    bool AddNitrogenNum();
    // Spends a charge and speeds the carrier's path follower up; nothing without a charge.
    void UseNitrogen();
    // Hands the car over to its carrier's path: no drive, no velocity, no gravity, frozen.
    void StopMove();
    // Gives the car back to its wheels moving forward at `speed` m/s.
    void startMove(float speed);
    // Zeroes the drive.
    void Brake();
    // Timed call after the blow-up: the fail panel.
    void GameEnd();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool SpeedsFinite(float velocity) const;
    void LoseToBadSpeed();
    void SetAimAcceleration(float velocity);
    float VelocityLimit(float drive);
    void OverHeatJudge();
    void BlowUp();
    void ShowTailAndDust();
    void GameReady();
    bool Revving() const;
    void StopRevShake();
    eng::GameObject* BodyPivot() const;
    // What the HUD shows of the car's speed, km/h: the model's own on its wheels; in the air,
    // from the ramp to the perform marker, the speed shown at take-off (what a player believes
    // the car keeps, though the middle jump's path runs at twice that and more); past the
    // perform marker its carrier's path speed (there the body is frozen and the model measures
    // 0). A path speed below 0 (the carrier clamps it at its next step) reads 0.
    float TravelSpeed() const;
    void SetDriveOnWheels(float drive);
    void SetDampingOnWheels(bool run);
    eng::Animator* BodyModelAnimator() const;
    void TakeWheelsAlong(eng::GameObject& bodyModel);

    bool AcceptsGearAt(float atSpeed);

    eng::TweenHandle revShake_;
    SpeedHistory history_;
    float shownSpeed_ = 0.0f;
    bool onPath_ = false;        // handed over to the carrier's path (StopMove) and not yet back
    float takeOffSpeed_ = 0.0f;  // the readout at the moment the car left its wheels
    bool speedLost_ = false;     // the race was lost to a speed that is not a number

    eng::KeptComponent<Player> car_;  // asked for several times a frame
};
