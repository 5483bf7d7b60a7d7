#include "race/AiCar.h"

#include "car/PathFollower.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void AiCar::Start() { pathFollower = GetComponentInParent<PathFollower>(); }

void AiCar::SetCarSpeed(float speed) {
    WriteSpeed(speed);
    StartRoutine(UpSpeed(speed, RAMP_SECONDS));
}

void AiCar::AddCarSpeed(float speed) { WriteSpeed(this->speed + speed); }

eng::Routine AiCar::UpSpeed(float speed, float time) {
    const float aim = eng::Random::Range(CRUISE_SPEED_MIN, CRUISE_SPEED_MAX);
    float t = 0.0f;
    while (t <= time) {
        t += eng::Time::DeltaTime();
        // A ramp of no length lands on the aim at once.
        WriteSpeed(eng::LerpFloat(speed, aim, time > 0.0f ? t / time : 1.0f));
        co_await eng::Wait::NextFrame();
    }
    co_await eng::Wait::NextFrame();
}

void AiCar::Update() {
    if (speed == 0.0f) return;
    // Per frame, not per second: each wheel one step further on than the one before it.
    for (auto& wheel : wheels) {
        angleWheel += speed;
        if (wheel) wheel->localRotation = eng::Euler(angleWheel, 0.0f, 0.0f);
    }
}

void AiCar::WriteSpeed(float value) {
    speed = value;
    if (pathFollower) pathFollower->speed = value;
}
