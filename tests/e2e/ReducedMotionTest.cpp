/*
 * Races every autoplay player twice, with reduced motion off and on, and wants the same traced
 * race from both while shake and screen effects stay at zero in the second. RaceOf stores the
 * setting before it runs the race, lets Watch keep the largest values seen on the way, and returns
 * them with the trace. The test then compares the two traces event by event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/StripRace.h"
#include "platform/core/GameObject.h"
#include "platform/fx/Camera.h"
#include "platform/fx/PostProcessProfile.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/store/SettingsStore.h"

namespace {
using e2e::StripRace;
using e2e::TracedEvent;

constexpr int LEVEL = 3;
constexpr double RACE_SECONDS = 60.0;
// This extra second only adds events that follow the result; the camera is no longer watched by
// then.
constexpr double AFTER_RESULT_SECONDS = 1.0;

// What moved on screen during a race, beside its trace.
struct Race {
    std::vector<TracedEvent> trace;
    float largestShake = 0.0f;       // the camera's shake node, from its rest
    float largestAberration = 0.0f;  // the chromatic aberration's intensity
    float largestLens = 0.0f;        // the lens distortion's intensity
};

// A missing profile or effect counts as no effect, and the absolute value lets a negative
// intensity count as much as a positive one.
float EffectIntensity(eng::PostProcessProfile* profile, size_t index, eng::PostEffectKind kind) {
    const eng::PostEffect* effect = profile ? profile->Find(index, kind) : nullptr;
    return effect ? std::fabs(effect->intensity) : 0.0f;
}

// The shake node sits two parents above the camera, with its rest at the local origin. While a
// link of that chain is absent, the sample is skipped and the peak stays as it was.
void Watch(Race& race) {
    eng::Camera* camera = eng::Camera::Main();
    eng::GameObject* pulse = camera ? camera->Owner().Parent() : nullptr;
    eng::GameObject* shake = pulse ? pulse->Parent() : nullptr;
    if (shake) race.largestShake = std::max(race.largestShake, glm::length(shake->localPosition));
    auto* volume = camera ? camera->GetComponent<eng::PostProcessVolume>() : nullptr;
    eng::PostProcessProfile* profile = volume ? volume->profile.get() : nullptr;
    race.largestAberration =
        std::max(race.largestAberration, EffectIntensity(profile, eng::PostProcessProfile::CHROMATIC_ABERRATION,
                                                         eng::PostEffectKind::ChromaticAberration));
    race.largestLens = std::max(race.largestLens, EffectIntensity(profile, eng::PostProcessProfile::LENS_DISTORTION,
                                                                  eng::PostEffectKind::LensDistortion));
}

// One race of a player to its result, with reduced motion on or off from the start.
Race RaceOf(const std::string& player, bool reduced) {
    StripRace strip(player, LEVEL);
    if (reduced) strip.engine.Service<eng::SettingsStore>().SetInt("ReducedMotion", 1);
    Race race;
    // The condition doubles as the sampler: Watch runs each time RunUntil asks whether the race is
    // over.
    strip.RunUntil(
        [&] {
            Watch(race);
            return !strip.Events("result").empty();
        },
        RACE_SECONDS);
    // EXPECT and not ASSERT, which can't be used in a function that returns a value.
    EXPECT_FALSE(strip.Events("result").empty()) << player;
    strip.Seconds(AFTER_RESULT_SECONDS);
    // Only one of the two runs stores ReducedMotion, so settings events would set the traces apart
    // without any change in the race.
    for (const TracedEvent& event : strip.trace)
        if (event.kind != "settings") race.trace.push_back(event);
    return race;
}

// Times are compared without a tolerance: one event a frame late is already another race.
bool Same(const TracedEvent& a, const TracedEvent& b) { return a.t == b.t && a.kind == b.kind && a.fields == b.fields; }

TEST(ReducedMotion, EveryPlayerRacesTheSameRaceWhileTheCameraAndTheScreenStayStill) {
    for (const char* player : {"perfect", "early", "late", "hold", "double"}) {
        const Race moving = RaceOf(player, false);
        const Race calm = RaceOf(player, true);
        ASSERT_EQ(calm.trace.size(), moving.trace.size()) << player;
        for (size_t i = 0; i < calm.trace.size(); ++i)
            ASSERT_TRUE(Same(calm.trace[i], moving.trace[i]))
                << player << ": event " << i << " is " << calm.trace[i].kind << " at " << calm.trace[i].t << ", was "
                << moving.trace[i].kind << " at " << moving.trace[i].t;
        // Had Watch found no camera, the zeros wanted of the calm race would prove nothing; this
        // shows that the shake is really measured.
        EXPECT_GT(moving.largestShake, 0.01f) << player << ": without the option the camera shakes";
        const bool earnsNitro = std::string(player) == "perfect" || std::string(player) == "double";
        if (earnsNitro) {
            EXPECT_GT(moving.largestAberration, 0.1f) << player << ": and nitro pulses the screen";
        }
        EXPECT_EQ(calm.largestShake, 0.0f) << player;
        EXPECT_EQ(calm.largestAberration, 0.0f) << player;
        EXPECT_EQ(calm.largestLens, 0.0f) << player;
    }
}

}  // namespace
