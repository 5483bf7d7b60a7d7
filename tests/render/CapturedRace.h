#pragma once
#include <string>

#include "PictureRegions.h"

#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"
#include "platform/render/WindowService.h"

// The whole game through its real scenes, drawn offscreen only for the frames a test captures.
// The captures are checked by region statistics (PictureRegions.h): regions found from the
// scene's own layout and camera, never against a stored image.
namespace rendertest {

// The game as the program builds it for a headless run with screenshots, on a fresh data
// folder (saved at `level` when given) and seed 1. The perfect player joins when Play() is called; a test may press HUD
// controls beside it, or alone.
class CapturedRace {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr double RACE_SECONDS = 90.0;

    explicit CapturedRace(int width = 540, int height = 960, int level = 1);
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
