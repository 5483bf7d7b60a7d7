#include "CapturedRace.h"

#include "OffscreenRun.h"
#include "RenderSupport.h"
#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/RenderMath.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScenes.h"

namespace rendertest {

using namespace eng;

Vec4 MeanOf(const PixelImage& image, Region region) {
    const Region r = region.Clipped(image);
    return Mean(image, r.x0, r.y0, r.x1, r.y1);
}

float Difference(const PixelImage& a, const PixelImage& b, Region region) {
    const Region r = region.Clipped(a);
    double sum = 0.0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Vec4 d = glm::abs(a.At(x, y) - b.At(x, y));
            sum += std::max({d.x, d.y, d.z});
        }
    return static_cast<float>(sum / std::max(1, (r.x1 - r.x0) * (r.y1 - r.y0)));
}

Region RegionOf(const GameObject& element, const PixelImage& image) {
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (!canvas || !rect) return {};
    const Rect r = rect->CanvasRect();
    const Vec2 topLeft = canvas->CanvasToScreen(Vec2(r.min.x, r.Max().y));
    const Vec2 bottomRight = canvas->CanvasToScreen(Vec2(r.Max().x, r.min.y));
    const Vec2 scale = Vec2(image.width, image.height) / canvas->ScreenSize();
    return {static_cast<int>(topLeft.x * scale.x), static_cast<int>(topLeft.y * scale.y),
            static_cast<int>(bottomRight.x * scale.x), static_cast<int>(bottomRight.y * scale.y)};
}

Region ElementRegion(const std::string& name, const PixelImage& picture) {
    const GameObject* element = Engine::Current().Find(name);
    return element ? RegionOf(*element, picture) : Region{};
}

std::optional<Vec2> Project(const CameraDesc& camera, Vec3 world, const PixelImage& image) {
    const float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    const Vec4 clip = ProjectionMatrix(camera, aspect) * ViewMatrix(camera) * Vec4(world, 1.0f);
    if (clip.w <= 0.0f) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    return Vec2((ndc.x * 0.5f + 0.5f) * image.width, (0.5f - ndc.y * 0.5f) * image.height);
}

CapturedRace::CapturedRace(int width, int height) {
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
    Window().RequestScreenshot(PicturePath(name));
    engine_.Frame(FRAME);
    return Window().LastCapture();
}

const FrameDesc& CapturedRace::LastFrame() { return Window().LastFrame(); }

PixelImage CapturedRace::Draw(const FrameDesc& frame) {
    Window().GetWindow().MakeCurrent();
    Window().GetRenderer().Draw(frame, Window().GetWindow().DrawableSize());
    return Window().GetRenderer().ReadPixels();
}

}  // namespace rendertest
