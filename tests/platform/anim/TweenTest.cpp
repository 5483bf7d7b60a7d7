/*
 * Checks tweens that move, turn, shake or drive a value over time. The fixture registers a
 * TweenSystem with the engine and loads two objects; a test starts tweens through the static Tween
 * methods, steps frames, and reads the object back or asks the returned handle whether the tween
 * is still active. Writes happen in a stage between Update and LateUpdate, so a tween started
 * between frames first shows after the next one. Many checks compare exactly, because a tween must
 * finish on its target and a shake must give back the starting value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {
using eng::Ease;
using eng::Quat;
using eng::Tween;
using eng::Vec3;

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EmplaceService<eng::TweenSystem>();
        engine.RegisterScene("S", [](eng::Scene& s) {
            s.CreateObject("cam");
            s.CreateObject("other");
        });
        engine.LoadSceneNow("S");
        cam = engine.Find("cam");
    }
    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
    // Zero shows that the system has let go of finished, killed and orphaned tweens, not merely
    // stopped writing them.
    size_t Active() const { return engine.Service<eng::TweenSystem>().ActiveCount(); }

    eng::Engine engine;
    eng::GameObject* cam = nullptr;
};

// Notes the x position its object has in Update and in LateUpdate.
class PositionProbe : public eng::Component {
public:
    void Update() override { seen.push_back({"update", Owner().localPosition.x}); }
    void LateUpdate() override { seen.push_back({"late", Owner().localPosition.x}); }
    std::vector<std::pair<std::string, float>> seen;
};

// A quaternion and its negative are the same rotation, so the sign of the dot product is ignored.
bool SameRotation(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f; }

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutLeavingIt) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(eng::ApplyEase(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(eng::ApplyEase(ease, 1.0f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = eng::ApplyEase(ease, static_cast<float>(i) / 100.0f);
            // Each curve must never fall; the slack only allows for rounding.
            EXPECT_GE(v, previous - 1e-6f);
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and in-quad is 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(eng::ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(eng::ApplyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(eng::ApplyEase(Ease::InOutCubic, 0.5f), 0.5f);
}

TEST_F(TweenTest, TweensWriteBetweenUpdateAndLateUpdate) {
    auto* probe = cam->AddComponent<PositionProbe>();
    // This frame runs before the tween exists and gives the first pair of zeros.
    engine.Frame(FRAME);
    // Two frames long, so it writes 0.5 and then 1. Update sees each value one frame late, while
    // LateUpdate sees it at once.
    Tween::LocalMove(cam, Vec3(1, 0, 0), 2.0f * FRAME).SetEase(Ease::Linear);
    Frames(2);
    const std::vector<std::pair<std::string, float>> expected{{"update", 0.0f}, {"late", 0.0f},   {"update", 0.0f},
                                                              {"late", 0.5f},   {"update", 0.5f}, {"late", 1.0f}};
    EXPECT_EQ(probe->seen, expected);
}

TEST_F(TweenTest, MoveEasesOutQuadUnlessTold) {
    eng::GameObject* other = engine.Find("other");
    Tween::LocalMove(cam, Vec3(10, 0, 0), 1.0f);
    Tween::LocalMove(other, Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    // Half of the second: linear gives 5, out-quad gives 10 * 0.75 = 7.5.
    Frames(5, 0.1f);
    EXPECT_NEAR(cam->localPosition.x, 7.5f, 1e-4f);
    EXPECT_NEAR(other->localPosition.x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, MoveEndsExactlyOnTargetWhateverTheLastFrameLength) {
    const Vec3 target(8.44f, 1.39f, 7.61f);
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f, 0.07f, 0.3f}) {
        cam->localPosition = Vec3(-3.0f, 2.0f, 1.0f);
        auto move = Tween::LocalMove(cam, target, 1.0f);
        int frames = 0;
        while (move.IsActive()) {
            // The target may be reached only by the write that also ends the tween.
            EXPECT_NE(cam->localPosition, target) << "frame " << frame;
            engine.Frame(frame);
            ++frames;
        }
        EXPECT_EQ(cam->localPosition, target) << "frame " << frame;
        // A frame of 0.07 s needs 14.3 frames, so 15. The small subtraction keeps a quotient a
        // hair above 60 from being rounded up to 61.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(1.0f / frame - 1e-4f))) << "frame " << frame;
    }
}

TEST_F(TweenTest, LaterMoveWritesLastWhileBothRunAndTheOlderOneGoesOn) {
    auto older = Tween::LocalMove(cam, Vec3(10, 0, 0), 2.0f).SetEase(Ease::Linear);
    // Takes the older move a quarter of the way, to x = 2.5.
    Frames(30);
    auto later = Tween::LocalMove(cam, Vec3(-10, 0, 0), 0.5f).SetEase(Ease::Linear);
    // The later move starts from what the older one wrote in the same stage.
    const float start = 10.0f * 31.0f * FRAME / 2.0f;
    // In each frame the older move writes first and the later one overwrites it, so only the later
    // one's path is seen: from 10 * 31 / 120 = 2.58 down to -10 in 30 frames.
    for (int k = 1; later.IsActive(); ++k) {
        engine.Frame(FRAME);
        const float fraction = std::min(1.0f, k * FRAME / 0.5f);
        EXPECT_NEAR(cam->localPosition.x, start + (-10.0f - start) * fraction, 1e-3f) << "frame " << k;
        EXPECT_TRUE(older.IsActive());
    }
    EXPECT_EQ(cam->localPosition.x, -10.0f);
    engine.Frame(FRAME);
    // The older move never paused, so at its 61st frame x jumps from -10 to 10 * 61 / 120 = 5.08.
    EXPECT_NEAR(cam->localPosition.x, 10.0f * 61.0f * FRAME / 2.0f, 1e-3f);
    Frames(60);
    EXPECT_EQ(cam->localPosition, Vec3(10, 0, 0));
}

TEST_F(TweenTest, TwoTurnsToOneAngleFaceItWhenTheShorterEnds) {
    const Vec3 rest(2.78f, -111.0f, 0.0f);
    auto longer = Tween::LocalRotate(cam, rest, 2.0f);
    auto shorter = Tween::LocalRotate(cam, rest, 1.8f);
    while (shorter.IsActive()) engine.Frame(FRAME);
    // The shorter turn was started last and so writes last, which hides the unfinished longer one
    // in this frame.
    EXPECT_TRUE(SameRotation(cam->localRotation, eng::Euler(rest)));
    // The longer turn then writes again, a hair short of the angles until its own end.
    while (longer.IsActive()) {
        engine.Frame(FRAME);
        // At 1.8 of 2 s an out-quad turn has 0.1 * 0.1 = 1% left, about 1.1 of some 111 degrees,
        // which fits under 1.5.
        EXPECT_LT(eng::Angle(cam->localRotation, eng::Euler(rest)), 1.5f);
    }
    EXPECT_TRUE(SameRotation(cam->localRotation, eng::Euler(rest)));
}

TEST_F(TweenTest, TurnTakesTheShortWayRound) {
    struct Case {
        float fromYaw, toYaw, halfwayYaw;
        bool flipSign;
    };
    // From 350 to 10 the short way passes 0, not 180. From -80 to 90 is 170 degrees, still the
    // short way, with 5 in the middle.
    for (const Case& c : {Case{350, 10, 0, false}, Case{10, 350, 0, false}, Case{0, -111, -55.5f, false},
                          Case{0, -111, -55.5f, true}, Case{-80, 90, 5, false}}) {
        cam->localRotation = eng::Euler(0, c.fromYaw, 0);
        // Negating the quaternion keeps the rotation but flips the sign of its dot product with
        // the start. Blending without regard to that sign would take the long way round.
        const Quat to = eng::Euler(0, c.toYaw, 0) * (c.flipSign ? -1.0f : 1.0f);
        auto turn = Tween::LocalRotate(cam, to, 1.0f).SetEase(Ease::Linear);
        Frames(30);
        const float offHalfway = eng::Angle(cam->localRotation, eng::Euler(0, c.halfwayYaw, 0));
        EXPECT_LT(offHalfway, 0.05f) << c.fromYaw << " to " << c.toYaw;
        while (turn.IsActive()) engine.Frame(FRAME);
        EXPECT_TRUE(SameRotation(cam->localRotation, to));
    }
}

TEST_F(TweenTest, PositionShakeStaysWithinItsStrengthAndReturnsToItsStart) {
    const Vec3 strength(0.15f, 0.07f, 0.4f);
    for (bool fadeOut : {false, true}) {
        const Vec3 start(1.0f, 2.0f, 3.0f);
        cam->localPosition = start;
        auto shake = Tween::ShakePosition(cam, 3.0f, strength, 5, 180.0f, fadeOut);
        float largest = 0.0f;
        while (shake.IsActive()) {
            engine.Frame(FRAME);
            const Vec3 offset = cam->localPosition - start;
            // The limit holds for each axis by itself, not for the length of the offset.
            for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(offset[axis]), strength[axis] + 1e-5f);
            largest = std::max(largest, glm::length(offset));
        }
        // Without this, a shake that never moved the object would pass.
        EXPECT_GT(largest, 0.1f) << "fadeOut " << fadeOut;
        EXPECT_EQ(cam->localPosition, start) << "fadeOut " << fadeOut;
    }
}

TEST_F(TweenTest, FadingShakeShrinksTowardItsEnd) {
    // A fixed seed makes the sizes compared below the same on every run.
    eng::Random::Seed(3);
    cam->localPosition = Vec3(0.0f);
    auto shake = Tween::ShakePosition(cam, 4.0f, Vec3(1, 1, 1), 5, 90.0f, true);
    float early = 0.0f;
    float late = 0.0f;
    for (int frame = 0; shake.IsActive(); ++frame) {
        engine.Frame(FRAME);
        const float size = glm::length(cam->localPosition);
        // The shake lasts 240 frames; this compares the largest offset of its first second with
        // that of its last.
        if (frame < 60) early = std::max(early, size);
        if (frame >= 180) late = std::max(late, size);
    }
    EXPECT_LT(late, 0.5f * early);
}

TEST_F(TweenTest, RotationShakeTurnsOnlyAboutTheStrengthAxisAndReturns) {
    for (bool fadeOut : {false, true}) {
        const Quat start = eng::Euler(0.0f, 30.0f, 0.0f);
        cam->localRotation = start;
        // The revving shake: two frames, half a degree about up.
        auto shake = Tween::ShakeRotation(cam, 2.0f * FRAME, Vec3(0, 0.5f, 0), 1, 90.0f, fadeOut);
        engine.Frame(FRAME);
        // The turn measured from the start. With x and z at zero, what is left is a turn about up
        // alone.
        const Quat offset = glm::inverse(start) * cam->localRotation;
        // The first of the two frames reaches the full half degree, with or without fading.
        EXPECT_NEAR(eng::Angle(start, cam->localRotation), 0.5f, 0.05f);
        EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-6f);
        engine.Frame(FRAME);
        EXPECT_FALSE(shake.IsActive());
        EXPECT_EQ(cam->localRotation, start);
    }
}

TEST_F(TweenTest, AShortShakeStartedEveryFrameDoesNotDrift) {
    const Quat start = eng::Euler(0.0f, 12.0f, 0.0f);
    cam->localRotation = start;
    for (int frame = 0; frame < 120; ++frame) {
        // Each shake lasts two frames, so a new one always starts while the last is still running.
        // If it took the shaken rotation for its rest, the errors would add up over 120 frames.
        Tween::ShakeRotation(cam, 2.0f * FRAME, Vec3(0, 0.5f, 0), 1, 90.0f, true);
        engine.Frame(FRAME);
        EXPECT_LT(eng::Angle(start, cam->localRotation), 0.51f);
    }
    // The last shake still has one frame to go; after it the start must be back exactly.
    engine.Frame(FRAME);
    EXPECT_EQ(cam->localRotation, start);
}

TEST_F(TweenTest, ShakesRepeatWithTheSeed) {
    const auto run = [&](uint32_t seed) {
        eng::Random::Seed(seed);
        // Reset so that runs differ only by their seed.
        cam->localPosition = Vec3(0.0f);
        auto shake = Tween::ShakePosition(cam, 1.0f, Vec3(1, 1, 1), 10, 90.0f, false);
        std::vector<Vec3> path;
        while (shake.IsActive()) {
            engine.Frame(FRAME);
            path.push_back(cam->localPosition);
        }
        return path;
    };
    // Exact equality: the same seed must give the same path, frame by frame.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(TweenTest, CompletionRunsOnceAndMayStartTheNextMove) {
    // Hold still for a second, then move: a tween to the current value.
    cam->localPosition = Vec3(1, 2, 3);
    int completions = 0;
    Tween::LocalMove(cam, cam->localPosition, 1.0f).OnComplete([&] {
        ++completions;
        // Starts a tween from inside the tween stage, while the system is still working through
        // its tweens.
        Tween::LocalMove(cam, Vec3(3.34f, 10.0f, -17.38f), 1.0f);
    });
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(FRAME);
        // Completion falls in the 60th frame, and even then the new move must not have shifted the
        // object yet.
        EXPECT_EQ(cam->localPosition, Vec3(1, 2, 3));
    }
    // Twice what the second move needs, so a completion that ran again would be counted.
    Frames(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cam->localPosition, Vec3(3.34f, 10.0f, -17.38f));
}

TEST_F(TweenTest, ZeroDurationWritesTheEndAtTheNextStage) {
    int completions = 0;
    Tween::LocalMove(cam, Vec3(4, 5, 6), 0.0f).OnComplete([&] { ++completions; });
    // Starting a tween writes nothing, not even one without duration; its end comes with the next
    // frame.
    EXPECT_EQ(cam->localPosition, Vec3(0.0f));
    Frames(3);
    EXPECT_EQ(cam->localPosition, Vec3(4, 5, 6));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectAreDroppedWithoutCompleting) {
    int completions = 0;
    Tween::LocalMove(cam, Vec3(5, 0, 0), 1.0f).OnComplete([&] { ++completions; });
    Tween::ShakeRotation(cam, 1.0f, Vec3(1, 1, 1), 10, 90.0f, true).OnComplete([&] { ++completions; });
    float fov = 60.0f;
    // Writes a local variable, yet belongs to cam through its first argument, so it must go when
    // cam does.
    Tween::To(
        cam, [&] { return fov; }, [&](float v) { fov = v; }, 65.0f, 1.0f)
        .OnComplete([&] { ++completions; });
    auto survivor = Tween::LocalMove(engine.Find("other"), Vec3(1, 0, 0), 1.0f);
    Frames(10);
    eng::Destroy(cam);
    Frames(1);
    // Read one frame after Destroy, so the test does not depend on whether that frame still writes
    // the value.
    const float fovAtDestroy = fov;
    Frames(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(fov, fovAtDestroy);
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(engine.Find("other")->localPosition, Vec3(1, 0, 0));
    // Two seconds are enough for the survivor to finish, so nothing may be left.
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, KillStopsAnObjectsTweensWhereTheyAre) {
    int completions = 0;
    auto move = Tween::LocalMove(cam, Vec3(5, 0, 0), 1.0f).OnComplete([&] { ++completions; });
    Tween::LocalRotate(cam, Vec3(0, 90, 0), 1.0f);
    auto other = Tween::LocalMove(engine.Find("other"), Vec3(1, 0, 0), 1.0f);
    Frames(10);
    // Ends both the move and the turn of cam without completing them; the tween of the other
    // object goes on.
    Tween::Kill(cam);
    const Vec3 stopped = cam->localPosition;
    // Twice the length of the move, so one that was only held back would show.
    Frames(120);
    EXPECT_EQ(cam->localPosition, stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    move.SetEase(Ease::Linear).OnComplete([] {}).Kill();  // a spent handle does nothing
    EXPECT_EQ(engine.Find("other")->localPosition, Vec3(1, 0, 0));
}

TEST_F(TweenTest, FloatTweenDrivesASetterToItsExactEnd) {
    float fov = 60.0f;
    std::vector<float> written;
    Tween::To(
        cam, [&] { return fov; },
        [&](float v) {
            fov = v;
            written.push_back(v);
        },
        65.0f, 1.0f / 3.0f);
    Frames(30);
    EXPECT_EQ(fov, 65.0f);
    // A third of a second is 20 frames. The other 10 of the 30 must add no write after the end.
    ASSERT_EQ(written.size(), 20u);
    EXPECT_EQ(written.back(), 65.0f);
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
    // The first write already lies past the start, so the starting value itself is not written.
    EXPECT_GT(written.front(), 60.0f);
}

TEST_F(TweenTest, TweenOnANullObjectIsDroppedQuietly) {
    // Still returns a handle that can be asked about; the tween itself must be gone within two
    // frames.
    auto move = Tween::LocalMove(nullptr, Vec3(1, 0, 0), 1.0f);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Active(), 0u);
}

}  // namespace
