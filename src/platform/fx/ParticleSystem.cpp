/*
 * Moves, ages and emits particles once per Update. Living particles are simulated before new ones
 * are emitted, so a new particle stays at its starting place, with age 0, until the next Update.
 * Emission walks through the cycle in time slices, adding bursts and the steady rate, and both end
 * in Emit, which applies the particle limit. Playing and emitting are separate states: a one-cycle
 * effect stops emitting first and stops playing when its particles are gone.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
constexpr float GRAVITY = 9.81f;
constexpr float DEG_TO_RAD = 0.017453292f;

// A uniform point of the unit ball.
Vec3 RandomInBall() {
    const float azimuth = Random::Range(0.0f, 360.0f) * DEG_TO_RAD;
    const float z = Random::Range(-1.0f, 1.0f);
    // A uniform z with a uniform azimuth covers the sphere evenly. The cube root below then
    // spreads the radius by volume, since points would otherwise crowd at the centre. The max
    // keeps rounding from giving a negative root.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vec3(ring * std::cos(azimuth), ring * std::sin(azimuth), z) * std::cbrt(Random::Value());
}
}  // namespace

void ParticleSystem::Play() {
    // This also holds while a finished cycle's last particles are still alive: Play then does
    // nothing.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    // Play returns early on a playing effect, so it has to be stopped first to start afresh.
    Stop(true);
    Play();
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    Simulate(dt);
    AdvanceEmission(dt);
    // A one-cycle effect counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float dt) {
    const Vec3 pull(0.0f, -GRAVITY * gravityModifier * dt, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AdvanceEmission(float dt) {
    if (!emitting_ || duration <= 0.0f) return;
    float from = cycleTime_;
    float to = from + dt;
    for (;;) {
        // A step past the cycle's end is cut there and carried over: at 4.9 s of 5 with dt 0.3,
        // the slices are 4.9 to 5 and then 0 to 0.2.
        const float end = std::min(to, duration);
        EmitBursts(from, end);
        emissionDebt_ += emissionRate * (end - from);
        // Only whole particles are emitted and the fraction is kept. At 10 per second and 0.016 s
        // a frame the debt grows by 0.16, so the first particle comes in the seventh frame.
        const int owed = static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(owed);
        Emit(owed);
        if (to < duration) {
            cycleTime_ = to;
            return;
        }
        if (!looping) {
            cycleTime_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0.0f;
    }
}

// Bursts whose time falls in [from, to) of the cycle.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

Vec3 ParticleSystem::EmissionDirection() const {
    if (coneAngle <= 0.0f) return Owner().Forward();
    // The angle from the axis is drawn evenly, which makes particles denser near the middle of the
    // cone.
    const float polar = Random::Range(0.0f, coneAngle) * DEG_TO_RAD;
    const float azimuth = Random::Range(0.0f, 360.0f) * DEG_TO_RAD;
    const Vec3 local(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
    return Owner().Rotation() * local;
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = Owner().Position();
    // Particles over the limit are dropped, not owed to a later frame. A negative limit counts as
    // zero.
    for (int i = 0; i < count && particles_.size() < static_cast<size_t>(std::max(0, maxParticles)); ++i) {
        const Vec3 offset = shapeRadius > 0.0f ? RandomInBall() * shapeRadius : Vec3(0.0f);
        particles_.push_back(
            Particle{origin + offset, EmissionDirection() * startSpeed, startColor, startSize, 0.0f, startLifetime});
    }
}

}  // namespace eng
