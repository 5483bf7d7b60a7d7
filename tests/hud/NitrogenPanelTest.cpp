/*
 * Tests the nitro panel inside a live play scene: its icons, the speed a press adds, the counting
 * speed text, the flame and the two screen effects. Open sets the charges and the Perform phase
 * and then shows the panel; tests press through ClickNitrogen or a scripted finger and step frames
 * to watch what follows. The panel, car, path follower and camera manager share state, so one
 * press is checked in several of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraManage.h"
#include "car/PathFollower.h"
#include "hud/NitrogenIconRow.h"
#include "hud/NitrogenPanel.h"
#include "hud/PlayWorld.h"
#include "platform/fx/Camera.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Canvas.h"

namespace {

using hudtest::PlayWorld;

constexpr int SIX_GEAR_LEVEL = 3;
// A press writes 0.5, and its pulse at once takes over with its first value: 0.5 x (0.7 + a step).
constexpr float PULSE_AT_PRESS = 0.5f * (0.7f + 0.02f);

class NitrogenPanelTest : public ::testing::Test {
protected:
    // The perform stretch with `charges` nitro charges, the panel opened as at the marker.
    void Open(int charges) {
        // The count goes in before the panel opens, because the icons are expected, one per
        // charge, as soon as the call returns.
        move.nitrogenNum = charges;
        game.gp = GamePhase::Perform;
        game.playUI->ShowNitrogenPanel();
    }
    std::vector<std::string> Icons() const {
        std::vector<std::string> pictures;
        for (const auto& icon : nitro.nitrogenParent->Children())
            pictures.push_back(icon->GetComponent<eng::Image>()->sprite.name);
        return pictures;
    }
    // Copies of the firing effect beside its template.
    size_t FiringEffects() const {
        // The template has the same name and parent as its copies, so it is left out by comparing
        // pointers.
        size_t copies = 0;
        for (const auto& sibling : nitro.nitrogenFxPrefab->Parent()->Children())
            copies += sibling->name == nitro.nitrogenFxPrefab->name && sibling.get() != nitro.nitrogenFxPrefab.get();
        return copies;
    }
    float Aberration() const { return nitro.chromaticAberration->intensity; }
    int Tally() const { return std::stoi(nitro.speedText->text); }
    // Adding a half rounds to the nearest whole frame: a quotient of 24.999 would otherwise be cut
    // to 24 and lose a frame.
    void Seconds(double seconds) { world.Frames(static_cast<int>(seconds / PlayWorld::FRAME + 0.5)); }

    // Members are initialised in the order declared, so the world must stay first: the references
    // below are bound to objects of the scene it builds.
    PlayWorld world{SIX_GEAR_LEVEL};
    GameManager& game = *GameManager::instance;
    NitrogenPanel& nitro = *game.playUI->nitrogenPanel->GetComponent<NitrogenPanel>();
    PlayerMove& move = *game.playerMove;
    PathFollower& follower = *game.player->pathFollower;
};

TEST_F(NitrogenPanelTest, DrivesTheCameraManagersOwnProfile) {
    const auto* volume = eng::Camera::Main()->GetComponent<eng::PostProcessVolume>();
    EXPECT_EQ(volume->profile, game.cameraManage->postProcess);
    // Addresses are compared, not values, so the panel must write to the very effects the main
    // camera's volume uses and not to a copy with equal numbers.
    EXPECT_EQ(nitro.chromaticAberration, &volume->profile->Effect(eng::PostProcessProfile::CHROMATIC_ABERRATION));
    EXPECT_EQ(nitro.vignette, &volume->profile->Effect(eng::PostProcessProfile::VIGNETTE));
    EXPECT_EQ(nitro.vignette->intensity, 0.0f);
    EXPECT_FALSE(nitro.panel->ActiveSelf());
    // Closed means that the inner panel is off; the object carrying the component stays active.
    EXPECT_TRUE(nitro.Owner().ActiveSelf());
}

TEST_F(NitrogenPanelTest, OpensWithOneChargedIconPerCharge) {
    Open(3);
    EXPECT_TRUE(nitro.panel->ActiveSelf());
    EXPECT_EQ(Icons(), (std::vector<std::string>(3, "nitro_icon")));
    world.Frames(1);
    std::vector<float> across;
    for (const auto& icon : nitro.nitrogenParent->Children())
        across.push_back(icon->GetComponent<eng::RectTransform>()->AnchoredPosition().x);
    const float spacing = nitro.nitrogenParent->GetComponent<NitrogenIconRow>()->spacing;
    EXPECT_EQ(across, (std::vector<float>{-spacing, 0.0f, spacing})) << "a row centred in the goods panel";
    nitro.HidePanel();
    EXPECT_FALSE(nitro.panel->ActiveSelf());
    EXPECT_TRUE(nitro.Owner().ActiveSelf());
}

TEST_F(NitrogenPanelTest, WithoutChargesPressesOnlyShowTheirEffects) {
    Open(0);
    EXPECT_TRUE(Icons().empty());
    follower.speed = 50.0f;
    nitro.ClickNitrogen();
    // An exact comparison: without a charge the press adds no speed and lights no flame, though
    // the firing copy, the pulse and the camera time still come.
    EXPECT_EQ(follower.speed, 50.0f);
    EXPECT_EQ(FiringEffects(), 1u);
    EXPECT_NEAR(Aberration(), PULSE_AT_PRESS, 1e-5f);
    EXPECT_EQ(game.cameraManage->nitrogenTime, 1.0f);
    EXPECT_FALSE(game.player->tailFx2->ActiveSelf());
}

TEST_F(NitrogenPanelTest, PressesSpendTheNewestIconFirstForTenToThirteenMetresASecond) {
    Open(3);
    follower.speed = 50.0f;
    // One row per press, spent from the right end of the row; the last two rows are equal because
    // the fourth press finds no charge.
    const std::vector<std::vector<std::string>> after = {{"nitro_icon", "nitro_icon", "nitro_icon_spent"},
                                                         {"nitro_icon", "nitro_icon_spent", "nitro_icon_spent"},
                                                         {"nitro_icon_spent", "nitro_icon_spent", "nitro_icon_spent"},
                                                         {"nitro_icon_spent", "nitro_icon_spent", "nitro_icon_spent"}};
    for (size_t press = 0; press < after.size(); ++press) {
        const float before = follower.speed;
        // Cleared before each press, so the 1.0 checked below comes from this press and not from
        // the one before.
        game.cameraManage->nitrogenTime = 0.0f;
        nitro.ClickNitrogen();
        EXPECT_EQ(Icons(), after[press]) << "press " << press + 1;
        const float gain = follower.speed - before;
        if (press < 3) {
            EXPECT_GE(gain, 10.0f);
            EXPECT_LE(gain, 13.0f);
        } else {
            EXPECT_EQ(gain, 0.0f);
        }
        // Charges left after presses 0 to 3 are 2, 1, 0 and 0; the last would be -1 without the
        // max.
        EXPECT_EQ(move.nitrogenNum, std::max(0, 2 - static_cast<int>(press)));
        // Earlier copies are still there a frame later, so the count rises by one with each press,
        // the uncharged fourth included.
        EXPECT_EQ(FiringEffects(), press + 1);
        EXPECT_NEAR(Aberration(), PULSE_AT_PRESS, 1e-5f);
        EXPECT_EQ(game.cameraManage->nitrogenTime, 1.0f);
        // The goods panel closes with the press that spends the first icon, the last charge.
        EXPECT_EQ(nitro.nitrogenGoodsPanel->ActiveSelf(), press < 2) << "press " << press + 1;
        world.Frames(1);
    }
    EXPECT_EQ(world.trace.Of("nitro").size(), 4u);
}

// A finger that lands on NITRO fires at once, not when it lifts half a second later.
TEST_F(NitrogenPanelTest, AHeldPressFiresAsTheFingerLands) {
    Open(2);
    world.Frames(1);
    const auto button = eng::Canvas::FindControlOnAny("nitro");
    ASSERT_TRUE(button);
    world.services.script->Hold(world.Now(), button->screenPoint, 0.5);
    world.Frames(1);
    EXPECT_EQ(move.nitrogenNum, 1);
    // This outlasts the half-second hold, so the finger lifts within this stretch.
    Seconds(0.6);
    EXPECT_EQ(move.nitrogenNum, 1) << "the release fires nothing more";
}

TEST_F(NitrogenPanelTest, FlameBurnsUntilASecondAfterTheLatestPress) {
    Open(2);
    nitro.ClickNitrogen();
    EXPECT_TRUE(game.player->tailFx2->ActiveSelf());
    Seconds(0.5);
    nitro.ClickNitrogen();
    // That is 1.45 s after the first press, when its own second is long over, yet only 0.95 s
    // after the latest; the next 0.1 s takes the flame past its end.
    Seconds(0.95);
    EXPECT_TRUE(game.player->tailFx2->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(game.player->tailFx2->ActiveSelf());
}

TEST_F(NitrogenPanelTest, TallyCountsUpByTwoAndStopsAtMostOneAboveThePathSpeed) {
    Open(0);
    follower.speed = 100.4f / 3.6f;  // the tally's target: 100 km/h
    nitro.SetNitrogenText(87.9f);
    EXPECT_EQ(nitro.speedText->text, "87");
    std::vector<int> shown{Tally()};
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        // Only changes are recorded, so frames in which the tally stands still add nothing to the
        // list.
        if (Tally() != shown.back()) shown.push_back(Tally());
    }
    // Starting at 87 in steps of two, 99 is still below 100, so one more step gives 101, where the
    // count stays.
    EXPECT_EQ(shown, (std::vector<int>{87, 89, 91, 93, 95, 97, 99, 101}));
    // Once the phase is no longer Perform the tally holds, although 200 m/s would make its target
    // 720.
    game.gp = GamePhase::Finish;
    follower.speed = 200.0f;
    world.Frames(5);
    EXPECT_EQ(Tally(), 101);
}

// Values a broken scene or data could hand over: the entry speed is truncated like every HUD
// number, stopping at the ends of the 32-bit range, and not-a-number reads 0.
TEST_F(NitrogenPanelTest, TheEntrySpeedIsAWholeNumberWhateverTheValue) {
    const std::pair<float, const char*> cases[] = {
        {87.9f, "87"},        {-0.5f, "0"},           {std::numeric_limits<float>::quiet_NaN(), "0"},
        {3e9f, "2147483647"}, {-3e9f, "-2147483648"}, {std::numeric_limits<float>::infinity(), "2147483647"},
    };
    for (const auto& [value, text] : cases) {
        nitro.SetNitrogenText(value);
        EXPECT_EQ(nitro.speedText->text, text) << value;
    }
}

TEST_F(NitrogenPanelTest, TheTallyNeitherWrapsRoundNorMovesOnANonsensePathSpeed) {
    Open(0);
    nitro.SetNitrogenText(0.0f);
    // The tally goes on from the number in the text, so writing it here sets the starting point. A
    // full step of two would pass the top of the 32-bit range by one, and the count must stop at
    // the top.
    nitro.speedText->text = "2147483646";
    follower.speed = 1e30f;
    world.Frames(3);
    EXPECT_EQ(nitro.speedText->text, "2147483647");
    // The tally starts again from 50 and must stay there, as a target that is not a number gives
    // it nothing to count towards.
    follower.speed = std::numeric_limits<float>::quiet_NaN();
    nitro.SetNitrogenText(50.0f);
    world.Frames(3);
    EXPECT_EQ(nitro.speedText->text, "50");
}

TEST_F(NitrogenPanelTest, VignetteClosesInOnceToJustAboveAHalf) {
    Open(0);
    Seconds(0.5);
    // Halfway through the first second the value should be near 0.25, which tells a gradual
    // closing from a jump to the end value.
    EXPECT_GT(nitro.vignette->intensity, 0.2f);
    EXPECT_LT(nitro.vignette->intensity, 0.3f);
    Seconds(0.6);
    const float open = nitro.vignette->intensity;
    EXPECT_GT(open, 0.5f);
    EXPECT_LE(open, 0.51f);
    Seconds(2.0);
    // Compared exactly with the value from two seconds earlier, so a vignette that creeps on or
    // opens again fails.
    EXPECT_EQ(nitro.vignette->intensity, open);
}

TEST_F(NitrogenPanelTest, AberrationPulsePeaksJustAboveAHalfAndFadesInAboutOneAndAHalfSeconds) {
    Open(1);
    nitro.ClickNitrogen();
    // Read before the first frame, so the value the press itself leaves counts towards the peak.
    float peak = Aberration();
    for (int i = 0; i < 20; ++i) {
        world.Frames(1);
        peak = std::max(peak, Aberration());
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.51f);
    Seconds(1.3);
    EXPECT_LE(Aberration(), 0.0f);
    // The last fading step may carry the value slightly below zero, by no more than 0.01.
    EXPECT_GE(Aberration(), -0.01f);
}

}  // namespace
