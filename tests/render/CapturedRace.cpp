/*
 * Sets the game up at its start scene and lets its time pass only through calls that step a frame.
 * The constructor writes the saved level before it builds the services on that folder, and
 * registers the scenes before it loads one; both orders must stay.
 */
#include "CapturedRace.h"

#include "OffscreenRun.h"
#include "RenderSupport.h"
#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Renderer.h"
#include "scenes/GameScenes.h"

namespace rendertest {

using namespace eng;

CapturedRace::CapturedRace(int width, int height, int level) {
    // Level 12 is saved as {"ints":{"Level":12}}; for level 1 no file is written.
    if (level != 1) folder_.Write("data/settings.json", R"({"ints":{"Level":)" + std::to_string(level) + "}}");
    app::RunConfig config;
    config.dataDir = (folder_.Path() / "data").string();
    config.offscreenScreenshots = true;
    config.windowWidth = width;
    config.windowHeight = height;
    services_ = app::BuildEngineServices(engine_, config);
    scenes::RegisterGameScenes(engine_);
    engine_.LoadSceneNow(scenes::START_SCENE);
}

void CapturedRace::Play(const std::string& player) {
    services_.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make(player));
}

void CapturedRace::Press(const std::string& control) { services_.script->PressControl(engine_.Clock().time, control); }

void CapturedRace::Seconds(double seconds) {
    for (double t = 0.0; t < seconds; t += FRAME) engine_.Frame(FRAME);
}

PixelImage CapturedRace::Capture(const std::string& name) {
    // The request goes first, because the frame stepped next is the one drawn and kept.
    Window().RequestScreenshot(PicturePath(name));
    engine_.Frame(FRAME);
    return Window().LastCapture();
}

const FrameDesc& CapturedRace::LastFrame() { return Window().LastFrame(); }

PixelImage CapturedRace::Draw(const FrameDesc& frame) {
    // GL calls act on the current context, which may belong to another window by now.
    Window().GetWindow().MakeCurrent();
    Window().GetRenderer().Draw(frame, Window().GetWindow().DrawableSize());
    return Window().GetRenderer().ReadPixels();
}

}  // namespace rendertest
