/*
 * Feeds speeds, heat values and shifts to the gear panel, runs frames and reads back what its
 * gauges show. The needle, readout and overheat warning are driven through SetSpeedText and
 * SetOverHeater, which the tests call again for each frame. Nitro charges come from shifts made
 * inside the rating window, and each one flies an icon to its slot. The progress markers follow
 * the positions of the cars, and only while the game phase is Play. Many tests step one world
 * through several cases, so the order of those cases matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "car/PathFollower.h"
#include "hud/PlayWorld.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/path/BezierPath.h"

namespace hudtest {
namespace {

// The speed fed every frame, as the gear model does, until the needle has settled; the car
// travels at the model's speed unless it rides a path.
float SettledNeedle(HudWorld& world, float speed, std::optional<float> travelling = std::nullopt) {
    // The needle moves towards its angle over several frames, so the speed is repeated for 120
    // frames, or two seconds, before the angle is read.
    for (int frame = 0; frame < 120; ++frame) {
        world.gears->SetSpeedText(speed, travelling.value_or(speed));
        world.Frame();
    }
    return world.NeedleAngle();
}

TEST(GearGauges, NeedleMarksTheBandEdgesOfTheEngagedGear) {
    HudWorld world;
    const CarRankData& second = HudWorld::Bands(2);
    // The angles run from 90 at the gear's minSpeed down to -90 at its maxSpeed, and speeds
    // outside the band stop at those ends. The two values between them mark the edges of the
    // rating window.
    const std::pair<float, float> cases[] = {
        {0.0f, 90.0f},
        {second.minSpeed - 5.0f, 90.0f},
        {second.minSpeed, 90.0f},
        {second.minRightSwitchSpeed, 22.62f},
        {second.maxRightSwitchSpeed, -43.6f},
        {second.maxSpeed, -90.0f},
        {second.maxSpeed + 40.0f, -90.0f},
    };
    world.Engage(2);
    for (const auto& [speed, angle] : cases) EXPECT_NEAR(SettledNeedle(world, speed), angle, 0.1f) << "at " << speed;
}

TEST(GearGauges, InNeutralTheNeedleReadsTheLastForwardGear) {
    HudWorld world;
    world.gears->ShowPanel();
    EXPECT_NEAR(SettledNeedle(world, HudWorld::Bands(1).minRightSwitchSpeed), 22.62f, 0.1f)
        << "gear 1 before any shift";
    world.Engage(2);
    // At 90 km/h gear 3 accepts the shift, so it becomes the last forward gear that neutral must
    // remember.
    world.Shift(3, 90.0f);
    world.Shift(0, 90.0f);
    EXPECT_NEAR(SettledNeedle(world, HudWorld::Bands(3).maxRightSwitchSpeed), -43.6f, 0.1f) << "gear 3's bands";
}

TEST(GearGauges, NeedleTremblesAtTheLightsOnlyInGear) {
    HudWorld world;
    world.game->gp = GamePhase::Start;
    world.Frames(30);
    EXPECT_NEAR(world.NeedleAngle(), 90.0f, 1e-3f) << "in neutral it rests";
    world.Engage(1);
    // Starts at the resting angle, so only a movement below 90 can lower it.
    float lowest = 90.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        lowest = std::min(lowest, world.NeedleAngle());
    }
    EXPECT_LT(lowest, 80.0f) << "in gear it trembles away from its rest";
}

TEST(GearGauges, WithReducedMotionTheNeedleSwaysByAFewDegreesOnly) {
    HudWorld world;
    world.Store().SetInt("ReducedMotion", 1);
    world.game->gp = GamePhase::Start;
    world.Engage(1);
    world.Frames(240);  // long enough to settle from its rest
    // The two extremes start beyond the needle's range of -90 to 90, so the first sample sets
    // both.
    float lowest = 180.0f;
    float highest = -180.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        lowest = std::min(lowest, world.NeedleAngle());
        highest = std::max(highest, world.NeedleAngle());
    }
    EXPECT_LT(highest - lowest, 6.0f) << "a sway of a few degrees";
    EXPECT_GT(highest - lowest, 0.5f) << "but still alive";
}

TEST(GearGauges, WithReducedMotionTheWarningGlowsWithoutTwinkling) {
    HudWorld world;
    world.Store().SetInt("ReducedMotion", 1);
    GearGradePanel& gears = *world.gears;
    for (int frame = 0; frame < 90; ++frame) {
        gears.SetOverHeater(0.5f, true);
        world.Frame();
        ASSERT_TRUE(gears.redBg->Owner().ActiveSelf());
        // 0.65 lies half way between opaque and 0.3, the two ends of the normal twinkle. Checking
        // it in every frame shows that the glow neither fades in nor pulses.
        ASSERT_FLOAT_EQ(gears.redBg->Color().w, 0.65f) << "frame " << frame;
    }
}

TEST(GearGauges, SpeedReadoutIsTruncated) {
    // The fraction is cut off towards zero, so -3.7 gives -3 and -0.5 gives a plain 0 without a
    // sign. NaN and values too large for an int need handling before the conversion, which C++
    // leaves undefined for them: NaN reads 0 and 1e12 stops at the largest 32-bit int.
    const std::pair<float, const char*> cases[] = {
        {99.9f, "99"},         {-0.5f, "0"},  {0.0f, "0"},
        {250.7f, "250"},       {-3.7f, "-3"}, {std::numeric_limits<float>::quiet_NaN(), "0"},
        {1e12f, "2147483647"},
    };
    HudWorld world;
    for (const auto& [speed, text] : cases) {
        world.gears->SetSpeedText(speed, speed);
        EXPECT_EQ(world.gears->speedText->text, text) << speed;
    }
}

TEST(GearGauges, OverheatWarning) {
    // One overheat input with what the gauge must show for it. The redShare value counts only when
    // the warning is shown.
    struct Case {
        float value;
        bool overheating;
        bool shown;
        float redShare;  // of the heat effect's colour, from color1 to color2
    };
    // The warning needs both the flag and enough heat: 0.01 with the flag and 0.02 without it stay
    // hidden, while 0.2 with the flag shows. The share does not grow in a straight line from
    // there, being 0.17 at 0.5 and 1 at full heat.
    const Case cases[] = {
        {0.01f, true, false, 0.0f}, {0.02f, false, false, 0.0f}, {0.2f, true, true, 0.0f},
        {0.5f, true, true, 0.17f},  {1.0f, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        HudWorld world;
        GearGradePanel& gears = *world.gears;
        gears.SetOverHeater(c.value, c.overheating);
        // Checked before hidden cases are skipped, because the heat bar follows the value whether
        // or not there is a warning.
        EXPECT_FLOAT_EQ(gears.heat->FillAmount(), c.value);
        EXPECT_EQ(gears.heatFx->ActiveSelf(), c.shown) << c.value;
        EXPECT_EQ(gears.redBg->Owner().ActiveSelf(), c.shown) << c.value;
        if (!c.shown) continue;
        // Only green changes between the two colours. At 0.5 the share of 0.17 gives 0.3 * 0.83 =
        // 0.249, with red at 1 and alpha at 0.7.
        const eng::Vec4 expected =
            glm::mix(eng::Vec4(1.0f, 0.3f, 0.0f, 0.7f), eng::Vec4(1.0f, 0.0f, 0.0f, 0.7f), c.redShare);
        const eng::Vec4 color = gears.heatFx->GetComponent<eng::ParticleSystem>()->startColor;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], expected[i], 1e-5f) << c.value;
    }
}

TEST(GearGauges, WarningTwinklesWithoutRestartingAndStartsAfreshAfterHiding) {
    HudWorld world;
    GearGradePanel& gears = *world.gears;
    auto alpha = [&] { return gears.redBg->Color().w; };
    for (int frame = 0; frame < 30; ++frame) {
        gears.SetOverHeater(0.5f, true);
        world.Frame();
    }
    // The first call takes one step at once and the 30 frames take one each, so alpha has fallen
    // by 31/60 to about 0.483. If every call restarted the twinkle, it would still be close to 1.
    EXPECT_NEAR(alpha(), 1.0f - 31.0f / 60.0f, 1e-3f) << "one twinkle, falling one frame time per frame";
    for (int frame = 0; frame < 60; ++frame) {
        gears.SetOverHeater(0.5f, true);
        world.Frame();
    }
    // After 91 steps a straight fall would have gone below zero, so a value above 0.3 shows that
    // the twinkle turned round.
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 1.0f) << "it bounced back up from 0.3";
    gears.SetOverHeater(0.5f, false);
    EXPECT_FALSE(gears.redBg->Owner().ActiveSelf());
    gears.SetOverHeater(0.5f, true);
    // Hiding has to discard the old twinkle. The new one has taken only its immediate first step,
    // which leaves 59/60.
    EXPECT_NEAR(alpha(), 1.0f - 1.0f / 60.0f, 1e-4f) << "a new warning starts from opaque white";
}

// ---- nitro charges -------------------------------------------------------------------

std::vector<std::string> SlotPictures(const GearGradePanel& gears) {
    // Pictures come in child order, and the last entry is the bottom slot, the first to fill.
    // Every child of the row must have an Image, since its sprite is read without a check.
    std::vector<std::string> pictures;
    for (const auto& slot : gears.nitrogenImage->Owner().Parent()->Children())
        pictures.push_back(slot->GetComponent<eng::Image>()->sprite.name);
    return pictures;
}

TEST(GearGauges, ChargesFillTheSlotsFromTheBottom) {
    HudWorld world;
    world.gears->ShowPanel();
    ASSERT_EQ(SlotPictures(*world.gears).size(), 5u) << "a six-gear car has five charge slots";
    world.Engage(1);
    const std::string e = "charge_slot", f = "charge_full";
    // Each row is the state after one more charge. The sixth charge finds all five slots full and
    // changes no picture, although the count still goes to 6.
    const std::vector<std::vector<std::string>> expected = {
        {e, e, e, e, f}, {e, e, e, f, f}, {e, e, f, f, f}, {e, f, f, f, f}, {f, f, f, f, f}, {f, f, f, f, f},
    };
    for (size_t charge = 0; charge < expected.size(); ++charge) {
        // Picking gear 1 again at 50 km/h falls inside its own window, so it rates perfect and
        // earns a charge without changing gear.
        world.Shift(1, 50.0f, 1);
        // Long enough for the icon to pop, hold and land before the slots are read.
        world.Seconds(1.5);
        EXPECT_EQ(SlotPictures(*world.gears), expected[charge]) << "after charge " << charge + 1;
    }
    EXPECT_EQ(world.move->nitrogenNum, 6);
}

TEST(GearGauges, FlyInLandsOnItsSlotAfterPoppingAndHolding) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Frame();
    world.Engage(1);
    world.Shift(1, 50.0f, 0);
    // The flying copy is the newest child beside its template. No frame has run since the shift,
    // so it is caught at the start of its pop.
    eng::Ref<eng::GameObject> icon = world.gears->getNitrogenImage->Owner().Parent()->Children().back().get();
    ASSERT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(icon->Child(0)->ActiveSelf()) << "the glow waits for the pop";
    world.Frames(15);
    EXPECT_TRUE(icon->Child(0)->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->Child(1)->localScale.x, 1.0f);
    const eng::Vec3 popped = icon->Position();
    // The pop has taken the first quarter second; 0.4 seconds more still falls within the hold, so
    // the icon must not have moved.
    world.Seconds(0.4);
    EXPECT_EQ(icon->Position(), popped) << "holds half a second";

    const eng::GameObject& slot = *world.gears->nitrogenImage->Owner().Parent()->Children().back();
    eng::Vec3 last = icon->Position();
    for (int frame = 0; frame < 60 && icon; ++frame) {
        // The position is kept before each frame because the icon is gone after the one in which
        // it finishes. The last value kept must already be on the slot.
        last = icon->Position();
        world.Frame();
    }
    EXPECT_FALSE(icon);
    EXPECT_NEAR(glm::distance(last, slot.Position()), 0.0f, 1e-3f) << "it flew onto the last slot";
}

// A broken fly-in template without its glow and picture: nothing to animate, but the copy must
// not stay on screen, and the charge still takes its slot.
TEST(GearGauges, AFlyInTemplateWithoutItsPartsLeavesNoIconBehind) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Frame();
    eng::GameObject& flyIn = world.gears->getNitrogenImage->Owner();
    while (flyIn.ChildCount() > 0) flyIn.Child(0)->SetParent(nullptr);
    // Counted after the parts are removed and before the shift, so a copy left behind would show
    // up as one child more.
    const size_t beside = flyIn.Parent()->ChildCount();
    world.Engage(1);
    world.Shift(1, 50.0f, 0);
    world.Frames(2);
    EXPECT_EQ(flyIn.Parent()->ChildCount(), beside);
    EXPECT_EQ(SlotPictures(*world.gears).back(), "charge_full");
}

TEST(GearGauges, AChargeCountedZeroFillsNoSlot) {
    HudWorld world;
    world.gears->ShowPanel();
    // No shift has been made, so the charge count is still 0 and there is no slot that this number
    // could fill.
    world.gears->GetNitrogen();  // the HUD's test control, before any charge
    world.Seconds(2.0);
    for (const std::string& picture : SlotPictures(*world.gears)) EXPECT_EQ(picture, "charge_slot");
}

TEST(GearGauges, OnAPathTheReadoutShowsTheCarriersSpeedAndTheRulesKeepTheModels) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Engage(4);
    // The reference angle, taken with the model's speed and the travelling speed both at 180.
    const float cruising = SettledNeedle(world, 180.0f);
    // The gear model feeds the carrier's 180 km/h while its frozen body measures 0.
    EXPECT_NEAR(SettledNeedle(world, 0.0f, 180.0f), cruising, 0.1f) << "the needle reads the path";
    EXPECT_EQ(world.gears->speedText->text, "180");
    EXPECT_FALSE(world.gears->guide->Owner().ActiveSelf()) << "no hint to shift while a shift would be refused";
    world.Shift(5, 0.0f);
    EXPECT_EQ(world.move->carCurGrade, CarCurGrade::Grade_0) << "shifts on the jump are judged at the model's 0";
    EXPECT_EQ(world.Popups(), std::vector<std::string>{"popup_stopped"});
}

// ---- race progress -------------------------------------------------------------------

float UsableBar(const HudWorld& world) {
    // The marker uses only nine tenths of its parent's width, so a share of 1 stops short of the
    // bar's end.
    return 0.9f * world.gears->progress->Owner().Parent()->GetComponent<eng::RectTransform>()->Width();
}

TEST(GearGauges, PlayerMarkerRunsOverTheFirst400UnitsAndNeverBack) {
    HudWorld world;
    world.gears->ShowProgress();
    world.game->gp = GamePhase::Play;
    eng::GameObject& car = world.player->Owner();
    struct Step {
        const char* what;
        float fromCarrier;  // the car's z on its carrier
        float share;        // of the usable bar
    };
    // The share is z / 400, kept between 0 and 1, and it never drops below the highest value
    // reached. So 200 gives 0.5, and 150 stays at 0.5 instead of falling to 0.375. The steps
    // depend on each other and must run in this order.
    const Step steps[] = {
        {"nose behind the line", -10.0f, 0.0f},
        {"on the line", 0.0f, 0.0f},
        {"half way", 200.0f, 0.5f},
        {"a wobble back", 150.0f, 0.5f},
        {"400 units", 400.0f, 1.0f},
        {"further on", 600.0f, 1.0f},
        {"pulled back onto the carrier at the ramp", 0.0f, 1.0f},
    };
    for (const Step& step : steps) {
        car.localPosition.z = step.fromCarrier;
        world.Frame();
        EXPECT_NEAR(world.gears->progress->AnchoredPosition().x, step.share * UsableBar(world), 1e-3f) << step.what;
    }
}

TEST(GearGauges, OpponentMarkerFollowsItsPathFromBehindTheBar) {
    HudWorld world;
    eng::GameObject* path = world.engine->ActiveScene().CreateObject("AiPath");
    path->AddComponent<eng::BezierPath>()->SetAnchors({eng::Vec3(0.0f), eng::Vec3(0.0f, 0.0f, 200.0f)});
    eng::GameObject* aiSpace = world.engine->ActiveScene().CreateObject("AiSpace");
    auto* follower = aiSpace->CreateChild("Ai")->AddComponent<PathFollower>();
    follower->pathCreator = path->GetComponent<eng::BezierPath>();
    // With no speed of its own the follower stays where the test puts it, so each distance can be
    // set exactly.
    follower->speed = 0.0f;
    world.game->aiSpace = aiSpace;
    world.gears->ShowProgress();

    world.game->gp = GamePhase::Play;
    // The share is (distance - 60.8) / 200, so 160.8 gives 0.5. Unlike the player's marker it may
    // go below 0: 30.8 gives -0.15, which is left of the bar's start.
    const std::pair<float, float> cases[] = {{30.8f, -0.15f}, {60.8f, 0.0f}, {160.8f, 0.5f}, {260.8f, 1.0f}};
    for (const auto& [distance, share] : cases) {
        follower->distanceTravelled = distance;
        world.Frame();
        EXPECT_NEAR(world.gears->aiProgress->AnchoredPosition().x, share * UsableBar(world), 1e-2f) << distance;
    }
    const eng::Vec2 before = world.gears->aiProgress->AnchoredPosition();
    world.game->gp = GamePhase::Perform;
    // In Play this distance would move the marker back to (100 - 60.8) / 200 = 0.196, so an
    // unchanged position shows that the phase stops it.
    follower->distanceTravelled = 100.0f;
    world.Frame();
    EXPECT_EQ(world.gears->aiProgress->AnchoredPosition(), before) << "markers stand still out of Play";
}

}  // namespace
}  // namespace hudtest
