/*
 * Steps particle effects frame by frame at 1/60 s and checks emission, bursts, lifetime, gravity,
 * stopping and the particle cap. Tests get their effect from one fixture helper, then change its
 * fields and run frames. Expected counts follow from rate, elapsed time and lifetime, and the
 * helper's 10 s lifetime keeps particles from retiring unless a test shortens it.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/fx/FxTestScene.h"
#include "platform/fx/ParticleSystem.h"

using eng::ParticleSystem;
using eng::Vec3;
using eng::Vec4;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make(float rate, bool playOnAwake = true) {
        // A fixed seed makes each test draw the same random numbers whatever ran before it.
        eng::Random::Seed(7);
        eng::GameObject* object = scene.Create("fx");
        object->localPosition = Vec3(0, 1, 0);
        auto* fx = object->AddComponent<ParticleSystem>();
        fx->emissionRate = rate;
        fx->playOnAwake = playOnAwake;
        fx->coneAngle = 0.0f;  // straight along +Z, so speeds read off the velocity
        fx->startLifetime = 10.0f;
        // The fields above are set after AddComponent, so switching the object off and on makes
        // the effect start over with them in force.
        object->SetActive(false);
        object->SetActive(true);
        return fx;
    }
    FxTestScene scene;
};

}  // namespace

TEST_F(ParticleSystemTest, StartSpeedAndColourSetAtRunTimeApplyToNewParticlesOnly) {
    ParticleSystem* fx = Make(60.0f);
    fx->startSpeed = 0.0f;
    fx->startColor = Vec4(1, 0.5f, 0, 1);
    scene.Frames(10);
    const size_t early = fx->ParticleCount();
    ASSERT_GT(early, 0u);

    fx->startSpeed = -120.0f;  // the dust storm runs backwards
    fx->startColor = Vec4(1, 0, 0, 1);
    scene.Frames(10);

    const auto& particles = fx->Particles();
    ASSERT_GT(particles.size(), early);
    // Nothing retires in a third of a second and new particles join at the end, so the indices
    // below early are the ones born under the old settings.
    for (size_t i = 0; i < particles.size(); ++i) {
        const bool old = i < early;
        EXPECT_FLOAT_EQ(particles[i].velocity.z, old ? 0.0f : -120.0f) << i;
        EXPECT_EQ(particles[i].color, old ? Vec4(1, 0.5f, 0, 1) : Vec4(1, 0, 0, 1)) << i;
    }
    EXPECT_LT(particles[early].position.z, 0.0f);  // and they move that way
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndRetiresParticlesAtTheirLifetime) {
    ParticleSystem* fx = Make(30.0f);
    fx->startLifetime = 0.5f;
    scene.Frames(30);  // 0.5 s: about 15 emitted, none retired yet
    EXPECT_NEAR(static_cast<double>(fx->ParticleCount()), 15.0, 1.0);
    scene.Frames(60);  // steady state: rate × lifetime
    EXPECT_NEAR(static_cast<double>(fx->ParticleCount()), 15.0, 1.0);
    for (const auto& p : fx->Particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
    ParticleSystem* fx = Make(0.0f, false);
    fx->duration = 1.0f;
    fx->bursts = {{0.0f, 5}, {0.5f, 3}};
    fx->Play();
    scene.Frames(1);
    // The burst at time 0 fires within the first frame.
    EXPECT_EQ(fx->ParticleCount(), 5u);
    scene.Frames(35);
    // 36 frames make 0.6 s, past the burst at 0.5: 5 + 3 = 8.
    EXPECT_EQ(fx->ParticleCount(), 8u);
    scene.Frames(30);  // past 1 s the cycle starts again
    // 66 frames make 1.1 s, so the burst at 0 has fired again, 8 + 5 = 13, and the one due at 1.5
    // s has not.
    EXPECT_EQ(fx->ParticleCount(), 13u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesFinishTheirLives) {
    ParticleSystem* fx = Make(60.0f);
    fx->startLifetime = 0.25f;
    scene.Frames(10);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    const size_t live = fx->ParticleCount();
    ASSERT_GT(live, 0u);
    scene.Frames(1);
    EXPECT_LE(fx->ParticleCount(), live);
    scene.Frames(20);
    // 21 frames after Stop is 0.35 s, longer than the 0.25 s that even the youngest particle could
    // have left.
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AOneCycleEffectStopsPlayingWhenItsLastParticleIsGone) {
    ParticleSystem* fx = Make(20.0f);
    fx->looping = false;
    fx->duration = 0.5f;
    fx->startLifetime = 0.5f;
    scene.Frames(40);
    // After 40 frames, about 0.67 s, emission has ended at 0.5 s, but particles born late in the
    // cycle live on until about 1 s, and the effect counts as playing while they do.
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsEmitting());
    scene.Frames(40);
    // At 80 frames, about 1.33 s, the last possible particle is gone as well.
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem* fx = Make(0.0f, false);
    fx->gravityModifier = 1.0f;
    fx->startSpeed = 0.0f;
    // Emit adds its particle directly, with no call to Play and an emission rate of 0.
    fx->Emit(1);
    scene.Frames(60);
    EXPECT_NEAR(fx->Particles()[0].velocity.y, -9.81f, 0.01f);
    // The particle starts at the object's height of 1 and falls about 4.9 in one second, ending
    // near -3.9, below the limit of -3.
    EXPECT_LT(fx->Particles()[0].position.y, 1.0f - 4.0f);
}

TEST_F(ParticleSystemTest, ReactivationRestartsAPlayOnAwakeEffect) {
    ParticleSystem* fx = Make(60.0f);
    scene.Frames(10);
    fx->Owner().SetActive(false);
    fx->Owner().SetActive(true);
    EXPECT_TRUE(fx->IsPlaying());
    // Reactivation drops the particles of the earlier run instead of carrying them over.
    EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCap) {
    ParticleSystem* fx = Make(1000.0f);
    fx->maxParticles = 50;
    scene.Frames(30);
    // 1000 per second for 0.5 s would be 500 particles, none old enough to retire, so only the cap
    // holds the count at 50.
    EXPECT_EQ(fx->ParticleCount(), 50u);
}
