#include <gtest/gtest.h>

#include <string>

#include "hud/PlayWorld.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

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

// The play scene laid out on a screen of that size.
struct ScreenWorld : HudWorld {
    explicit ScreenWorld(const ScreenCase& screen) {
        services.input->SetScreenSize(eng::Vec2(screen.width, screen.height));
        Frame();
    }
};

eng::Rect CanvasRect(const eng::GameObject& element) {
    return element.GetComponent<eng::RectTransform>()->CanvasRect();
}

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

}  // namespace
}  // namespace hudtest
