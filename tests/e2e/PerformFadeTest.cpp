#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "camera/CameraManage.h"
#include "car/Player.h"
#include "data/ShippedLevels.h"
#include "e2e/StripRace.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "platform/core/Scene.h"
#include "platform/fx/Camera.h"
#include "platform/fx/Material.h"
#include "platform/physics/PhysicsWorld.h"

// The perform track fades only while it stands between the camera and the car: whole races
// through the real play scene, watched from inside each frame.
namespace {

using eng::Vec3;

// Runs right after the camera's per-frame update (it sits last in the scene), so it sees the
// poses and the "_Alpha" that update worked with. It looks along the line from the camera to
// the car, no further, for the track.
class FadeWatch : public eng::Component {
public:
    int clearFrames = 0;   // nothing in the way, and the track shown
    int hiddenFrames = 0;  // the track in the way, and faded
    int wrongFrames = 0;
    std::string firstWrong;

    void Update() override {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->gp != GamePhase::Perform) return;
        const Vec3 from = game->cameraManage->cameraMain->Owner().Position();
        const Vec3 car = game->player->Owner().Position();
        const auto hit = eng::Physics::Raycast(from, car - from, glm::distance(from, car));
        const bool inTheWay = hit && hit->object->tag == G::PERFORM_PATH;
        const float alpha = game->cameraManage->material->GetFloat(eng::Material::ALPHA);
        if (alpha != (inTheWay ? 0.1f : 1.0f)) {
            Wrong(alpha, hit ? hit->object->name : "nothing");
        } else if (inTheWay) {
            ++hiddenFrames;
        } else {
            ++clearFrames;
        }
    }

private:
    void Wrong(float alpha, const std::string& met) {
        if (wrongFrames++ == 0)
            firstWrong = "alpha " + std::to_string(alpha) + " at frame " + std::to_string(clearFrames + hiddenFrames) +
                         " of the stretch, with " + met + " first on the way to the car";
    }
};

struct Case {
    const char* autoplay;
    int pathNum;  // the track the car rides
    bool loop;    // the track has a loop: the high view sees the car through its deck at times
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.autoplay << " on track " << c.pathNum; }

class PerformFadeTest : public ::testing::TestWithParam<Case> {};

TEST_P(PerformFadeTest, TheTrackFadesOnlyWhileItStandsBetweenTheCameraAndTheCar) {
    const Case c = GetParam();
    e2e::StripRace race(c.autoplay, ShippedLevelWithGears(6));
    ASSERT_TRUE(race.RunUntil([] { return GameManager::instance && GameManager::instance->cameraManage; }, 5.0));
    FadeWatch* watch = race.engine.ActiveScene().CreateObject("fade_watch")->AddComponent<FadeWatch>();
    ASSERT_TRUE(race.RunUntil([] { return GameManager::instance->gp == GamePhase::Finish; }, 60.0));

    EXPECT_EQ(race.Car()->pathNum, c.pathNum);
    EXPECT_EQ(watch->wrongFrames, 0) << watch->firstWrong;
    // The car rides in plain view for most of the stretch.
    EXPECT_GT(watch->clearFrames, 2 * watch->hiddenFrames);
    if (c.loop) {
        EXPECT_GT(watch->hiddenFrames, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, PerformFadeTest, ::testing::Values(Case{"perfect", 1, true}, Case{"early", 2, false}),
                         [](const auto& info) { return std::string(info.param.autoplay); });

}  // namespace
