/*
 * Checks how an Animator picks clips, advances them and writes their poses to its object and a
 * child. Build loads a scene with a "money" object, its "label" child and four clips, then tests
 * step it in fixed frames. A clip can begin through a trigger, through Play, or as the default
 * when the animator is enabled, and the tests tell these apart by the clip reported and by the
 * scale, position, rotation or colour written.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ColorAnimatable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
using eng::AnimatedProperty;
using eng::AnimationClip;
using eng::AnimationTrack;
using eng::Animator;
using eng::Vec3;
using eng::Vec4;

// Puts the key times on whole frames: 0.1 s is 2 frames, 0.3 s is 6 and 0.5 s is 10.
constexpr float FRAME = 0.05f;
const Vec4 WHITE(1, 1, 1, 1);
const Vec4 GOLD(1, 0.8f, 0, 1);

// Stands in for a UI text: a component whose colour clips can drive.
class FakeText : public eng::Component, public eng::ColorAnimatable {
public:
    void SetAnimatedColor(const Vec4& c) override { color = c; }
    Vec4 AnimatedColor() const override { return color; }
    Vec4 color = WHITE;
};

// The empty path means the animator's own object; a track for a child gives the child's name.
AnimationTrack Scale(std::vector<eng::Keyframe> keys) { return {"", AnimatedProperty::LocalScale, std::move(keys)}; }

// The money text: a gentle idle pulse by default, a pop on "Blow" that also tints the label.
void AddMoneyClips(Animator& animator) {
    animator.AddClip(AnimationClip{"idle", true, "", {Scale({{0.0f, Vec3(1)}, {1.0f, Vec3(1.1f)}, {2.0f, Vec3(1)}})}});
    // Does not loop, and names "idle" as the clip to go on to when it ends.
    animator.AddClip(AnimationClip{"Blow",
                                   false,
                                   "idle",
                                   {Scale({{0.0f, Vec3(1)}, {0.1f, Vec3(1.4f)}, {0.3f, Vec3(1)}}),
                                    AnimationTrack{"label", AnimatedProperty::Color, {{0.0f, WHITE}, {0.3f, GOLD}}}}});
    animator.AddClip(AnimationClip{
        "drop", false, "", {{"", AnimatedProperty::LocalPosition, {{0.0f, Vec3(0)}, {0.5f, Vec3(0, -1, 0)}}}}});
    animator.AddClip(AnimationClip{
        "spin", true, "", {{"", AnimatedProperty::LocalRotation, {{0.0f, Vec3(0)}, {1.0f, Vec3(0, 360, 0)}}}}});
    animator.SetDefaultClip("idle");
    // The only trigger with a transition; other trigger names have nothing to start.
    animator.AddTransition("Blow", "Blow");
}

class AnimatorTest : public ::testing::Test {
protected:
    void Build(bool enabled) {
        engine.RegisterScene("S", [enabled](eng::Scene& s) {
            eng::GameObject* money = s.CreateObject("money");
            s.CreateObject("label", money)->AddComponent<FakeText>();
            auto* animator = money->AddComponent<Animator>();
            AddMoneyClips(*animator);
            // Set while the scene is being built, so a disabled animator has not yet written a
            // pose when the tests look at it.
            animator->SetEnabled(enabled);
        });
        engine.LoadSceneNow("S");
        money = engine.Find("money");
        animator = money->GetComponent<Animator>();
        label = money->FindChild("label")->GetComponent<FakeText>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }

    eng::Engine engine;
    eng::GameObject* money = nullptr;
    Animator* animator = nullptr;
    FakeText* label = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsItsClipWhichGoesBackToTheDefault) {
    Build(true);
    Frames(3);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    animator->SetTrigger("Blow");
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying("Blow"));
    // The frame that takes the trigger shows the clip at time 0, so the scale is still 1.
    EXPECT_EQ(money->localScale, Vec3(1));
    Frames(2);
    // Two frames on, the clip is at 0.1 s, its 1.4 key. Blue runs from 1 to 0 over 0.3 s, so a
    // third of the way leaves 2/3.
    EXPECT_NEAR(money->localScale.x, 1.4f, 1e-4f);
    EXPECT_NEAR(label->color.z, 2.0f / 3.0f, 1e-4f);  // a third of the way to gold
    // Brings the clip to 0.3 s, its end. The label stays gold because "idle" has no colour track
    // to overwrite it.
    Frames(4);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    EXPECT_EQ(label->color, GOLD);
    EXPECT_EQ(money->localScale, Vec3(1));
}

TEST_F(AnimatorTest, TriggerWithoutATransitionIsIgnored) {
    Build(true);
    // Names are matched exactly: there is a clip called "spin", but no transition for a trigger
    // "Spin".
    animator->SetTrigger("Spin");
    Frames(2);
    EXPECT_TRUE(animator->IsPlaying("idle"));
}

TEST_F(AnimatorTest, DisabledPlayerDoesNothingUntilEnabled) {
    Build(false);
    // No clip writes a scale of 2, so any pose written while disabled would show.
    money->localScale = Vec3(2);
    Frames(3);
    animator->SetTrigger("Blow");
    animator->Play("drop");
    Frames(10);
    EXPECT_EQ(animator->CurrentClip(), "");
    EXPECT_FALSE(animator->IsPlaying("Blow"));
    EXPECT_EQ(money->localScale, Vec3(2));
    EXPECT_EQ(money->localPosition, Vec3(0));
    EXPECT_EQ(label->color, WHITE);

    // Enabling starts the default clip; the trigger set while disabled was not kept.
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    // No frame has run since enabling, so SetEnabled itself writes the first pose and replaces the
    // 2.
    EXPECT_EQ(money->localScale, Vec3(1));
    // Half a second is longer than "Blow", so a trigger that had been kept would have tinted the
    // label by now.
    Frames(10);
    EXPECT_TRUE(animator->IsPlaying("idle"));
    EXPECT_EQ(label->color, WHITE);

    animator->SetTrigger("Blow");
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying("Blow"));
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndEnablingStartsOver) {
    Build(true);
    animator->Play("drop");
    Frames(3);
    const Vec3 frozen = money->localPosition;
    animator->SetEnabled(false);
    // One second, twice the length of "drop", so a clip still running underneath would have moved
    // the object.
    Frames(20);
    EXPECT_EQ(money->localPosition, frozen);
    EXPECT_FALSE(animator->IsPlaying("drop"));
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsPlaying("idle"));
}

TEST_F(AnimatorTest, OneShotHoldsItsExactLastPoseAndLoopWraps) {
    Build(true);
    animator->Play("drop");
    EXPECT_TRUE(animator->IsPlaying("drop"));
    Frames(5);
    // Play has no frame at time 0 as a trigger does: five frames are 0.25 s, half of the drop.
    EXPECT_NEAR(money->localPosition.y, -0.5f, 1e-4f);
    // Twelve frames in all make 0.6 s, past the 0.5 s end. The pose must be the last key itself,
    // so the comparison is exact.
    Frames(7);
    EXPECT_EQ(money->localPosition, Vec3(0, -1, 0));
    EXPECT_FALSE(animator->IsPlaying("drop"));
    // A finished clip with no follower stays current although it no longer plays.
    EXPECT_EQ(animator->CurrentClip(), "drop");

    animator->Play("spin");
    Frames(25);  // 1.25 s: a quarter turn into the second round
    EXPECT_LT(eng::Angle(money->localRotation, eng::Euler(0, 90, 0)), 0.05f);
    EXPECT_TRUE(animator->IsPlaying("spin"));
}

TEST_F(AnimatorTest, UnknownClipIsLoggedAndIgnored) {
    Build(true);
    eng::LogSink::StartCapture();
    animator->Play("car_explotion");
    const auto lines = eng::LogSink::TakeCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("car_explotion"), std::string::npos);
    EXPECT_TRUE(animator->IsPlaying("idle"));
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnTree) {
    Build(true);
    eng::GameObject* copy = eng::Instantiate(*money);
    Frames(1);
    copy->GetComponent<Animator>()->SetTrigger("Blow");
    // One frame takes the trigger and six more reach the end at 0.3 s, so eight leave one to
    // spare. The copy's "label" track must find the copy's child, and the original must stay in
    // "idle" with a white label.
    Frames(8);
    EXPECT_EQ(copy->FindChild("label")->GetComponent<FakeText>()->color, GOLD);
    EXPECT_EQ(label->color, WHITE);
    EXPECT_TRUE(animator->IsPlaying("idle"));
}

}  // namespace
