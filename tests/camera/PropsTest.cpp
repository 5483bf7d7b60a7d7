/*
 * Checks the track props in a bare world: coins, numbered boards, a watcher with a view cone and
 * the copying of an effect template. Most tests set fields on the component under test, run a few
 * frames so that the engine drives it, then read the outcome from the object tree, the label texts
 * or the captured log. PointToAngle and CreateNovaFx are called directly, without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "camera/CheckView.h"
#include "camera/Coin.h"
#include "camera/EffectsManage.h"
#include "camera/MultipleText3D.h"
#include "camera/PropsWorld.h"
#include "platform/core/Log.h"
#include "platform/fx/TextLabel3D.h"

namespace {

using eng::Vec3;

// The row stands at z 50 and the coin at (2, 1, 0) within it, so the coin is at (2, 1, 50) in the
// world, where the tests put the touching body. The burst template lies outside the row and so
// does not count among its children.
struct CoinScene {
    PropsWorld world;
    eng::GameObject* row = world.Create("CoinRow", Vec3(0.0f, 0.0f, 50.0f));
    eng::GameObject* coin = row->CreateChild("Coin");
    eng::GameObject* burst = world.Create("Burst");

    CoinScene() {
        coin->localPosition = Vec3(2.0f, 1.0f, 0.0f);
        world.AddBox(coin, Vec3(1.0f), true);
        burst->SetActive(false);
        coin->AddComponent<Coin>()->fx = burst;
    }
    size_t Bursts() const { return row->ChildCount() - (coin ? 1 : 0); }
};

TEST(Coin, StaysWhenSomethingElseTouchesIt) {
    CoinScene scene;
    scene.world.Body("Opponent", "Untagged", Vec3(2.0f, 1.0f, 50.0f));
    scene.world.Frames(5);
    ASSERT_NE(scene.world.engine.Find("Coin"), nullptr);
    EXPECT_EQ(scene.row->ChildCount(), 1u);
}

TEST(Coin, TheCarTakesItOnceAndLeavesABurstWhereItWas) {
    CoinScene scene;
    eng::GameObject* car = scene.world.Body("Car", "Player", Vec3(2.0f, 1.0f, 50.0f));
    scene.world.AddBox(car, Vec3(0.5f), false);  // a second box of the car touches it in the same step
    scene.world.Frames(5);
    EXPECT_EQ(scene.world.engine.Find("Coin"), nullptr);
    // With the coin gone, the one child left has to be the burst; two would mean that both boxes
    // of the car had set one off.
    ASSERT_EQ(scene.row->ChildCount(), 1u);
    eng::GameObject* copy = scene.row->Child(0);
    EXPECT_EQ(copy->name, "Burst");
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_NEAR(glm::distance(copy->Position(), Vec3(2.0f, 1.0f, 50.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(scene.burst->ActiveSelf());  // the template stays as it was
}

struct LabelCase {
    int index;
    std::vector<std::string> expected;
};

class MultipleText3DNumbering : public testing::TestWithParam<LabelCase> {};

// Places count from 0 over the active labels: the third one, at place 2, reads X3 in scheme 1
// (place + 1) and X22 in scheme 2 (20 + place), while scheme 3 leaves the text as created.
TEST_P(MultipleText3DNumbering, NumbersTheActiveLabelsInHierarchyOrder) {
    PropsWorld world;
    eng::GameObject* group = world.Create("Boards");
    // The index is set and the boards are added after the component exists, so the numbering has
    // to come from the frame run below, not from AddComponent.
    group->AddComponent<MultipleText3D>()->index = GetParam().index;
    std::vector<eng::TextLabel3D*> labels;
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* board = group->CreateChild("Board" + std::to_string(i));
        // The third label sits one level deeper, the hidden one is left out.
        eng::GameObject* holder = i == 2 ? board->CreateChild("Face") : board;
        labels.push_back(holder->AddComponent<eng::TextLabel3D>("?"));
    }
    eng::GameObject* hidden = group->CreateChild("Hidden");
    auto* hiddenLabel = hidden->AddComponent<eng::TextLabel3D>("?");
    hidden->SetActive(false);
    world.Frames(1);
    std::vector<std::string> texts;
    for (const eng::TextLabel3D* label : labels) texts.push_back(label->text);
    EXPECT_EQ(texts, GetParam().expected);
    EXPECT_EQ(hiddenLabel->text, "?");
}

INSTANTIATE_TEST_SUITE_P(Schemes, MultipleText3DNumbering,
                         testing::Values(LabelCase{1, {"X1", "X2", "X3", "X4", "X5"}},
                                         LabelCase{2, {"X20", "X21", "X22", "X23", "X24"}},
                                         LabelCase{3, {"?", "?", "?", "?", "?"}}),
                         [](const auto& info) { return "scheme_" + std::to_string(info.param.index); });

// A watcher at the origin looking along +Z, with the car placed around it.
struct Watch {
    PropsWorld world;
    eng::GameObject* watcher = world.Create("Watcher", Vec3(0.0f, 0.5f, 0.0f));
    CheckView* view = watcher->AddComponent<CheckView>();

    // Reports reads the captured lines, so capture has to be on before a frame runs.
    Watch() { eng::LogSink::StartCapture(); }
    // Makes the new body the view's checkObj whatever its tag, so the untagged case shows that
    // being checkObj is not enough to be reported.
    eng::GameObject* PlaceCar(const Vec3& position, const std::string& tag = "Player") {
        eng::GameObject* car = world.Body("Car", tag, position);
        view->checkObj = car;
        return car;
    }
    int Reports() {
        int n = 0;
        for (const std::string& line : eng::LogSink::Captured()) n += line == "追击";
        return n;
    }
};

TEST(CheckView, ReportsTheCarInItsConeOnceOnly) {
    Watch watch;
    eng::GameObject* car = watch.PlaceCar(Vec3(0.0f, 0.5f, 3.0f));
    watch.world.Frames(3);
    EXPECT_EQ(watch.Reports(), 1);
    EXPECT_FALSE(watch.view->isCheck);
    // Still well inside the cone: 0.5 aside at 2 ahead is about 14 degrees off and 2.1 units away.
    // The count stays at 1 because the first report ended the watch, not because the car is out of
    // sight.
    car->localPosition = Vec3(0.5f, 0.5f, 2.0f);
    watch.world.Frames(3);
    EXPECT_EQ(watch.Reports(), 1);
}

struct UnseenCase {
    const char* name;
    Vec3 carAt;
    const char* tag;
    bool wall;
};

// Each case breaks one condition; the wall and tag cases use the very position, 3 units straight
// ahead, that the test above reports.
class CheckViewUnseen : public testing::TestWithParam<UnseenCase> {};

TEST_P(CheckViewUnseen, KeepsLooking) {
    const UnseenCase& c = GetParam();
    Watch watch;
    watch.PlaceCar(c.carAt, c.tag);
    if (c.wall) watch.world.AddBox(watch.world.Create("Wall", Vec3(0.0f, 0.5f, 2.0f)), Vec3(4.0f, 2.0f, 0.2f), false);
    watch.world.Frames(3);
    EXPECT_EQ(watch.Reports(), 0);
    EXPECT_TRUE(watch.view->isCheck);
}

// 40 degrees off the forward direction at 4 units lies outside the 35-degree half cone.
const Vec3 FORTY_DEGREES_OFF(4.0f * 0.6427876f, 0.5f, 4.0f * 0.7660444f);

INSTANTIATE_TEST_SUITE_P(Cases, CheckViewUnseen,
                         testing::Values(UnseenCase{"beyond its reach", Vec3(0.0f, 0.5f, 6.0f), "Player", false},
                                         UnseenCase{"outside its cone", FORTY_DEGREES_OFF, "Player", false},
                                         UnseenCase{"behind a wall", Vec3(0.0f, 0.5f, 3.0f), "Player", true},
                                         UnseenCase{"not the car", Vec3(0.0f, 0.5f, 3.0f), "Untagged", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(CheckView, PointToAngleMeasuresFromTheXAxis) {
    EXPECT_FLOAT_EQ(CheckView::PointToAngle({0.0f, 0.0f}, {0.0f, 1.0f}), 90.0f);
    EXPECT_FLOAT_EQ(CheckView::PointToAngle({0.0f, 0.0f}, {-1.0f, 0.0f}), 180.0f);
    // The y difference is -0 here, for which a plain atan2 gives -180 degrees; the result has to
    // be 180 all the same.
    EXPECT_FLOAT_EQ(CheckView::PointToAngle({0.0f, 0.0f}, {-1.0f, -0.0f}), 180.0f);
    EXPECT_FLOAT_EQ(CheckView::PointToAngle({1.0f, 1.0f}, {2.0f, 0.0f}), -45.0f);
}

// The turned and shifted holder makes the template's world pose differ from its local one, so a
// root copy that kept only the local values would land at (0, 2, 3) and fail.
TEST(EffectsManage, CopiesTheTemplateAtTheRootWhereTheTemplateIs) {
    PropsWorld world;
    eng::GameObject* holder = world.Create("Holder", Vec3(10.0f, 0.0f, 0.0f));
    holder->localRotation = eng::Euler(0.0f, 90.0f, 0.0f);
    eng::GameObject* nova = holder->CreateChild("Nova");
    nova->localPosition = Vec3(0.0f, 2.0f, 3.0f);
    auto* effects = world.Create("Effects")->AddComponent<EffectsManage>();
    effects->novaFxPrefab = nova;
    eng::GameObject* copy = effects->CreateNovaFx();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_NEAR(glm::distance(copy->Position(), nova->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(eng::Angle(copy->Rotation(), nova->Rotation()), 0.0f, 0.1f);
    effects->novaFxPrefab = nullptr;
    EXPECT_EQ(effects->CreateNovaFx(), nullptr);
}

}  // namespace
