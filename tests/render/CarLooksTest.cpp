#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderSupport.h"
#include "platform/core/Engine.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/render/SceneAdapter.h"
#include "platform/store/Resources.h"
#include "scenes/CarModel.h"
#include "scenes/PropBuilder.h"
#include "scenes/content/PlaySceneContent.h"

// Each shipped car drawn alone as the play scene builds it, from its side and from behind where
// the chase camera sits, and told from every other car by what a player sees: where its body
// stands against the sky (which cells of a coarse grid it covers) and its colour.
namespace {

using namespace eng;
using scenes::content::CarLook;

constexpr glm::ivec2 PICTURE{540, 960};
constexpr int CELL = 20;                     // px of a silhouette cell
constexpr float COVERED = 0.5f;              // share of a cell's pixels on the car for it to count
constexpr float ON_THE_CAR = 0.04f;          // colour change from the empty sky that marks a car pixel
constexpr int LEAST_CELLS_APART = 6;         // silhouettes of two cars differ in this many cells at least
constexpr float LEAST_COLOUR_APART = 0.08f;  // largest channel difference of two cars' mean colours

struct View {
    const char* name;
    Vec3 camera;
    Vec3 target;
};
constexpr View VIEWS[] = {{"side", {11.0f, 1.0f, 0.6f}, {0.0f, 1.0f, 0.6f}},
                          {"behind", {0.0f, 2.4f, -9.0f}, {0.0f, 0.7f, 0.0f}}};

std::vector<CarLook> ShippedLooks() {
    Resources::SetFolder(SHIFTLINE_SOURCE_ASSETS);
    std::vector<CarLook> looks = scenes::content::PlaySceneContent::Load(false)->cars.looks;
    Resources::SetFolder({});
    return looks;
}

// A scene of one car under the play scene's daylight (or of the sky alone), seen through a
// camera that moves from view to view.
class CarStage {
public:
    explicit CarStage(const CarLook* look) {
        engine_.RegisterScene("Stage", [](Scene&) {});
        engine_.LoadSceneNow("Stage");
        Scene& scene = engine_.ActiveScene();
        scene.CreateObject("Sun")->localRotation = Euler(50.0f, -30.0f, 0.0f);
        scene.Find("Sun")->AddComponent<DirectionalLight>();
        if (look) {
            GameObject* car = scene.CreateObject("Car");
            scenes::PropBuilder props(look->materials);
            scenes::BuildCarBody(*car, *look, props, 0.0f);
            scenes::BuildCarWheels(*car, *look, props, 0.0f);
        }
        camera_ = scene.CreateObject("Main Camera");
        camera_->tag = Camera::MAIN_CAMERA_TAG;
        camera_->AddComponent<Camera>();
    }

    PixelImage Draw(const View& view) {
        camera_->localPosition = view.camera;
        camera_->localRotation = LookRotation(view.target - view.camera);
        adapter_.Fill(engine_, frame_);
        rendertest::SharedGpu().renderer->Draw(frame_, PICTURE);
        return rendertest::SharedGpu().renderer->ReadPixels();
    }

private:
    Engine engine_;
    SceneAdapter adapter_;
    FrameDesc frame_;
    GameObject* camera_ = nullptr;
};

struct Seen {
    std::string name;
    std::vector<bool> cells;  // of every view, row by row
    Vec3 colour{0.0f};        // mean over the car's pixels of every view
};

bool OnTheCar(const PixelImage& car, const PixelImage& sky, int x, int y) {
    const Vec4 d = glm::abs(car.At(x, y) - sky.At(x, y));
    return std::max({d.x, d.y, d.z}) > ON_THE_CAR;
}

void Add(Seen& seen, const PixelImage& car, const PixelImage& sky, Vec3& sum, int& count) {
    for (int cy = 0; cy + CELL <= car.height; cy += CELL)
        for (int cx = 0; cx + CELL <= car.width; cx += CELL) {
            int on = 0;
            for (int y = cy; y < cy + CELL; ++y)
                for (int x = cx; x < cx + CELL; ++x)
                    if (OnTheCar(car, sky, x, y)) {
                        ++on;
                        sum += Vec3(car.At(x, y));
                    }
            count += on;
            seen.cells.push_back(on > COVERED * CELL * CELL);
        }
}

int CellsApart(const Seen& a, const Seen& b) {
    int apart = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) apart += a.cells[i] != b.cells[i];
    return apart;
}

TEST(CarLooks, TwelveCarsEachToldFromEveryOtherByItsSilhouetteAndItsColour) {
    REQUIRE_GPU(gpu);
    const std::vector<CarLook> looks = ShippedLooks();
    ASSERT_GE(looks.size(), 12u);
    CarStage empty(nullptr);
    std::vector<PixelImage> skies;
    for (const View& view : VIEWS) skies.push_back(empty.Draw(view));
    std::vector<Seen> seen;
    for (const CarLook& look : looks) {
        CarStage stage(&look);
        Seen car{look.name, {}, {}};
        Vec3 sum(0.0f);
        int count = 0;
        for (size_t v = 0; v < std::size(VIEWS); ++v) Add(car, stage.Draw(VIEWS[v]), skies[v], sum, count);
        ASSERT_GT(count, 1000) << look.name << " is seen";
        car.colour = sum / static_cast<float>(count);
        seen.push_back(car);
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Vec3 d = glm::abs(seen[i].colour - seen[j].colour);
            EXPECT_GE(CellsApart(seen[i], seen[j]), LEAST_CELLS_APART)
                << seen[i].name << " and " << seen[j].name << " stand alike against the sky";
            EXPECT_GE(std::max({d.x, d.y, d.z}), LEAST_COLOUR_APART)
                << seen[i].name << " and " << seen[j].name << " are of one colour";
        }
}

}  // namespace
