/*
 * Lays out the HUD with the "LeftHanded" setting on or off and compares the boxes of its controls
 * in canvas units. HandWorld stores the setting and screen size, opens the panels and runs two
 * frames, after which the tests read the rectangles. SlotOffsets builds one such world per hand,
 * so the gate's inner shape can be compared apart from its place. The remaining tests tap the
 * slots of a left-handed gate and flip the setting while the panel is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/PlayWorld.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Canvas.h"

// The left-handed layout: the gate, its dial, the charges and NITRO on the left thumb's side,
// the gate's own shape as it is, every press landing where the control is drawn.
namespace hudtest {
namespace {

struct ScreenCase {
    const char* name;
    float width, height;
};

const ScreenCase SCREENS[] = {{"portrait 540x960", 540, 960}, {"landscape 1280x720", 1280, 720}};

eng::Rect CanvasRect(const eng::GameObject& element) {
    return element.GetComponent<eng::RectTransform>()->CanvasRect();
}

// The gear panel on a screen, for one hand; the nitro panel too when asked (in a race it
// comes after the gear panel, where the gate was).
struct HandWorld : HudWorld {
    HandWorld(const ScreenCase& screen, bool left, bool nitro = false) {
        // The hand and the screen size are set before a panel opens, and the two frames at the end
        // come before any box is read.
        Store().SetInt("LeftHanded", left ? 1 : 0);
        services.input->SetScreenSize(eng::Vec2(screen.width, screen.height));
        gears->ShowPanel();
        if (nitro) hud->ShowNitrogenPanel();
        Frames(2);
    }
    eng::Vec2 CanvasSize() const { return hud->GetComponent<eng::Canvas>()->Size(); }
    // Climbs two levels from the image of slot 0, so a level added to or taken from that hierarchy
    // makes this return another object.
    const eng::GameObject& Gate() const { return *gears->gradeImages[0]->Owner().Parent()->Parent(); }
    eng::Rect SlotRect(int index) const { return CanvasRect(gears->gradeImages[index]->Owner()); }
    eng::Rect Named(const std::string& name) const { return CanvasRect(*eng::Engine::Current().Find(name)); }
};

// The comparisons are strict, so boxes that only share an edge do not overlap: with x spans 0 to
// 10 and 10 to 20, 10 < 10 fails.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

TEST(LeftHanded, TheGateDialAndChargesStandOnTheLeftAndNothingOverlapsTheGate) {
    for (const ScreenCase& screen : SCREENS) {
        HandWorld world(screen, true, true);
        const float middle = world.CanvasSize().x / 2.0f;
        const eng::Rect gate = CanvasRect(world.Gate());
        EXPECT_LT(gate.Center().x, middle) << screen.name;
        EXPECT_GE(gate.min.x, -0.5f) << screen.name << ": whole on screen";
        EXPECT_LT(world.Named("Dial").Center().x, middle) << screen.name;
        EXPECT_FALSE(Overlap(world.Named("Heat"), gate)) << screen.name << ": the heat gauge moved out of its way";
        EXPECT_FALSE(Overlap(world.Named("Charges"), gate)) << screen.name;
        const eng::Rect nitro = CanvasRect(eng::Canvas::FindControlOnAny("nitro")->button->Owner());
        if (screen.width > screen.height) {
            EXPECT_LT(nitro.Center().x, middle) << screen.name << ": NITRO under the left thumb";
        } else {
            EXPECT_NEAR(nitro.Center().x, middle, 1.0f) << screen.name << ": NITRO stays in the middle";
        }
    }
}

// Each slot's centre from the gate's centre, on a screen, for one hand.
std::vector<eng::Vec2> SlotOffsets(const ScreenCase& screen, bool left) {
    // The world lives only for this call, so the right-handed one is gone before the left-handed
    // one is built.
    HandWorld world(screen, left);
    // Subtracting the centre takes out where the gate stands: a slot at x 300 in a gate centred on
    // 250 and one at 150 in a gate centred on 100 both give 50.
    const eng::Vec2 gate = CanvasRect(world.Gate()).Center();
    std::vector<eng::Vec2> offsets;
    for (int slot = 0; slot < GearGradePanel::SLOT_COUNT; ++slot)
        offsets.push_back(world.SlotRect(slot).Center() - gate);
    return offsets;
}

TEST(LeftHanded, TheGateKeepsItsOwnShape) {
    for (const ScreenCase& screen : SCREENS) {
        const std::vector<eng::Vec2> right = SlotOffsets(screen, false);
        const std::vector<eng::Vec2> left = SlotOffsets(screen, true);
        for (int slot = 0; slot < GearGradePanel::SLOT_COUNT; ++slot) {
            EXPECT_NEAR(left[slot].x, right[slot].x, 0.01f) << screen.name << " slot " << slot;
            EXPECT_NEAR(left[slot].y, right[slot].y, 0.01f) << screen.name << " slot " << slot;
        }
        // The loop above would still pass if both hands had the same wrongly turned gate; these
        // two checks pin which way round it is.
        EXPECT_LT(left[1].x, left[3].x) << "gear 1 stays on the left of the H";
        EXPECT_GT(left[1].y, left[2].y) << "and above gear 2";
    }
}

TEST(LeftHanded, ATapOnEveryMirroredSlotShiftsToThatGear) {
    for (const ScreenCase& screen : SCREENS) {
        HandWorld world(screen, true);
        world.game->gp = GamePhase::Play;
        // The car is put at the lowest speed of the target gear's band before each tap. Slot 0
        // comes last, at a standstill, so it has to be a change from gear 6.
        for (int gear : {1, 2, 3, 4, 5, 6, 0}) {
            world.move->speed = gear == 0 ? 0.0f : HudWorld::Bands(gear).minSpeed;
            world.services.script->TapCanvas(world.Now(), world.SlotRect(gear).Center());
            world.Seconds(0.5);
            EXPECT_EQ(static_cast<int>(world.move->carCurGrade), gear) << screen.name << ": a tap on slot " << gear;
        }
    }
}

TEST(LeftHanded, TheSwitchMovesTheGateAtOnceAndBack) {
    HandWorld world(SCREENS[0], false);
    const float middle = world.CanvasSize().x / 2.0f;
    EXPECT_GT(CanvasRect(world.Gate()).Center().x, middle);
    // The panel stays open and is not shown again: the new value alone must move the gate within
    // one frame.
    world.Store().SetInt("LeftHanded", 1);
    world.Frames(1);
    EXPECT_LT(CanvasRect(world.Gate()).Center().x, middle);
    world.Store().SetInt("LeftHanded", 0);
    world.Frames(1);
    EXPECT_GT(CanvasRect(world.Gate()).Center().x, middle);
}

}  // namespace
}  // namespace hudtest
