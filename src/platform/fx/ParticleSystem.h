#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {

struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;  // world units per second
    Vec4 color;
    float size;
    float age;       // seconds since emission
    float lifetime;  // seconds it lives in all
};

// A number of particles emitted at a moment of each cycle, counted from Play.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// A particle effect, simulated every frame in its Update (headless too) so live particles can
// be counted and read. Particles leave the object's position along its +Z, spread over a cone,
// and then move in world space. Each particle takes the start values in force when it is
// emitted: changing startSpeed or startColor affects new particles only.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // starts afresh whenever the object becomes active
    float startSpeed = 5.0f;  // along the emission direction; negative goes backwards
    Vec4 startColor{1.0f};
    float startSize = 1.0f;
    float startLifetime = 5.0f;
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float gravityModifier = 0.0f;  // multiple of the world's gravity (9.81 m/s² down)
    float coneAngle = 25.0f;       // half-angle of the emission cone, degrees
    float shapeRadius = 0.0f;      // particles start anywhere within this sphere
    int maxParticles = 1000;

    void Play();
    // Ends emission; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float CycleTime() const { return cycleTime_; }

    void OnEnable() override;
    void Update() override;

private:
    void Simulate(float dt);
    void AdvanceEmission(float dt);
    void EmitBursts(float from, float to);
    Vec3 EmissionDirection() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;  // fraction of a particle owed by the emission rate
};

}  // namespace eng
