#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"
#include "platform/render/WindowService.h"

// The whole game through its real scenes, drawn offscreen only for the frames a test captures,
// and the region statistics that the captures are checked by: regions found from the scene's
// own layout and camera, never against a stored image.
namespace rendertest {

// A rectangle of pixels, rows from the top; [x0, x1) x [y0, y1), clipped to a picture.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Region Clipped(const eng::PixelImage& image) const {
        return {std::clamp(x0, 0, image.width), std::clamp(y0, 0, image.height), std::clamp(x1, 0, image.width),
                std::clamp(y1, 0, image.height)};
    }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Region Inset(float share) const {
        const int dx = static_cast<int>((x1 - x0) * share), dy = static_cast<int>((y1 - y0) * share);
        return {x0 + dx, y0 + dy, x1 - dx, y1 - dy};
    }
};

eng::Vec4 MeanOf(const eng::PixelImage& image, Region region);
// Mean over the region of the largest channel difference between two pictures, 0..1.
float Difference(const eng::PixelImage& a, const eng::PixelImage& b, Region region);
// Where a HUD element lies in a picture of the whole window.
Region RegionOf(const eng::GameObject& element, const eng::PixelImage& image);
// The region of the first object of that name in the running engine; empty when there is none.
Region ElementRegion(const std::string& name, const eng::PixelImage& picture);
// The pixel a world point lands on through the frame's camera, if it is in front of it.
std::optional<eng::Vec2> Project(const eng::CameraDesc& camera, eng::Vec3 world, const eng::PixelImage& image);

// The game as the program builds it for a headless run with screenshots, on a fresh data
// folder and seed 1. The perfect player joins when Play() is called; a test may press HUD
// controls beside it, or alone.
class CapturedRace {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr double RACE_SECONDS = 90.0;

    explicit CapturedRace(int width = 540, int height = 960);
    CapturedRace(const CapturedRace&) = delete;
    CapturedRace& operator=(const CapturedRace&) = delete;

    void Play(const std::string& player = "perfect");
    // A tap on a HUD control now, as a finger would.
    void Press(const std::string& control);

    template <class Condition>
    bool RunUntil(Condition condition, double seconds = RACE_SECONDS) {
        for (double t = 0.0; t < seconds && !condition(); t += FRAME) engine_.Frame(FRAME);
        return condition();
    }
    void Seconds(double seconds);

    // The next frame, drawn and kept, also written as NAME.png beside the test program.
    eng::PixelImage Capture(const std::string& name);
    const eng::FrameDesc& LastFrame();
    // The last frame drawn again with a change to its lists, to tell what one part contributes.
    template <class Change>
    eng::PixelImage Redrawn(Change change) {
        eng::FrameDesc frame = LastFrame();
        change(frame);
        return Draw(frame);
    }
    const app::GameServices& Services() const { return services_; }

private:
    eng::WindowService& Window() { return *services_.render; }
    eng::PixelImage Draw(const eng::FrameDesc& frame);

    StoreTempFolder folder_;
    app::GameProcess process_{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine_;
    app::GameServices services_;
};

}  // namespace rendertest
