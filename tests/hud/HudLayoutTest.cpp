#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hud/PlayWorld.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

// Where the race HUD's pieces fall on the screens a phone or a window gives it.
namespace hudtest {
namespace {

struct ScreenCase {
    const char* name;
    float width, height;
};

const ScreenCase SCREENS[] = {{"portrait 540x960", 540, 960},
                              {"portrait 720x1280", 720, 1280},
                              {"landscape 1280x720", 1280, 720},
                              {"tall 720x1560", 720, 1560}};

eng::Rect CanvasRect(const eng::GameObject& element) {
    return element.GetComponent<eng::RectTransform>()->CanvasRect();
}

// The play scene laid out on a screen of that size.
struct ScreenWorld : HudWorld {
    explicit ScreenWorld(const ScreenCase& screen) {
        services.input->SetScreenSize(eng::Vec2(screen.width, screen.height));
        Frame();
    }

    eng::Canvas& TheCanvas() const { return *hud->GetComponent<eng::Canvas>(); }

    // The element's box on screen, in pixels, y up from the screen's bottom.
    eng::Rect Pixels(const eng::GameObject& element) const {
        const eng::Rect box = CanvasRect(element);
        const float scale = TheCanvas().ScaleFactor();
        return eng::Rect{box.min * scale, box.size * scale};
    }
};

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// A shift at the lights shows its popup where the lights are not.
TEST(HudLayout, FeedbackPopupsKeepClearOfTheStartLights) {
    for (const ScreenCase& screen : SCREENS) {
        ScreenWorld world(screen);
        const eng::Rect popup = CanvasRect(*world.popups->bulletChatPrefab);
        const eng::Rect lights = CanvasRect(*world.hud->trafficLightsPanel);
        EXPECT_FALSE(Overlap(popup, lights)) << screen.name;
    }
}

float ShortSide(const ScreenCase& screen) { return std::min(screen.width, screen.height); }

bool Inside(const eng::Rect& box, eng::Vec2 screen) {
    constexpr float SLACK = 0.5f;  // pixels of rounding
    return box.min.x >= -SLACK && box.min.y >= -SLACK && box.Max().x <= screen.x + SLACK &&
           box.Max().y <= screen.y + SLACK;
}

// Within the thumb's reach: whole on screen, in its lower half, right of its middle, and as
// wide a share of the screen's short side as the portrait design gives it, so a phone turned
// on its side does not shrink the control under the thumb.
void ExpectUnderTheRightThumb(const eng::Rect& box, const ScreenCase& screen, float shareOfShortSide,
                              const char* what) {
    const eng::Vec2 size(screen.width, screen.height);
    EXPECT_TRUE(Inside(box, size)) << what << " on " << screen.name;
    EXPECT_LT(box.Center().y, size.y / 2.0f) << what << " on " << screen.name;
    EXPECT_GT(box.Center().x, size.x / 2.0f) << what << " on " << screen.name;
    EXPECT_GE(box.size.x, shareOfShortSide * ShortSide(screen)) << what << " on " << screen.name;
}

TEST(HudLayout, GearGateStaysUnderTheRightThumbOnEveryScreen) {
    for (const ScreenCase& screen : SCREENS) {
        ScreenWorld world(screen);
        world.gears->ShowPanel();
        world.Frames(2);
        const eng::GameObject* gate = world.gears->gradeImages[0]->Owner().Parent()->Parent();
        ASSERT_EQ(gate->name, "Gate");
        ExpectUnderTheRightThumb(world.Pixels(*gate), screen, 0.5f, "the gear gate");
    }
}

TEST(HudLayout, NitroButtonStandsWhereAThumbRestsOnEveryScreen) {
    for (const ScreenCase& screen : SCREENS) {
        ScreenWorld world(screen);
        world.hud->ShowNitrogenPanel();
        world.Frames(2);
        const auto control = eng::Canvas::FindControlOnAny("nitro");
        ASSERT_TRUE(control) << screen.name;
        const eng::Rect box = world.Pixels(control->button->Owner());
        const eng::Vec2 size(screen.width, screen.height);
        EXPECT_TRUE(Inside(box, size)) << screen.name;
        EXPECT_LT(box.Center().y, size.y / 2.0f) << screen.name;
        EXPECT_GE(box.size.x, 0.25f * ShortSide(screen)) << screen.name;
        // Held by its two ends, a phone leaves the bottom middle out of both thumbs' reach.
        if (screen.width > screen.height) ExpectUnderTheRightThumb(box, screen, 0.25f, "the nitro button");
    }
}

// Every picture and text that a race shows lies whole on the screen.
void ExpectNothingCutOff(ScreenWorld& world, const ScreenCase& screen, const char* what) {
    const eng::Vec2 canvas = world.TheCanvas().Size();
    for (const eng::Graphic* graphic : world.TheCanvas().DrawOrder()) {
        const eng::Rect box = CanvasRect(graphic->Owner());
        if (box.size == canvas) continue;  // backdrops and edge glows span the canvas
        EXPECT_TRUE(Inside(box, canvas)) << graphic->Owner().name << " of " << what << " on " << screen.name;
    }
}

TEST(HudLayout, NothingOfARaceIsCutOffOnAnyScreen) {
    for (const ScreenCase& screen : SCREENS) {
        ScreenWorld world(screen);
        world.hud->GameStartClick();
        world.hud->ShowProgressUI();
        world.Frames(2);
        ExpectNothingCutOff(world, screen, "the strip");
        world.hud->HideGradePanel();
        world.hud->ShowNitrogenPanel();
        world.Frames(2);
        ExpectNothingCutOff(world, screen, "the perform stretch");
        world.hud->HideNitrogenPanel();
        world.hud->ShowSettlementPanel(true);
        world.Frames(2);
        ExpectNothingCutOff(world, screen, "the victory panel");
        world.game->ShowSettings();
        world.Frames(2);
        ExpectNothingCutOff(world, screen, "the settings panel");
    }
}

}  // namespace
}  // namespace hudtest
