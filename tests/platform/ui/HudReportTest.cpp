/*
 * Parses the JSON that HudReport returns and compares it with the scene on screen. Labels appear
 * as name and text, controls as a name with the centre in screen pixels. The report takes no
 * argument, so it depends on whether an engine is alive at the time of the call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ui/HudReport.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace {

using eng::test::UiTestScene;
using nlohmann::json;

TEST(HudReport, ListsTheDrawnLabelsByNameAndWhereEachPressableControlIs) {
    UiTestScene scene;
    eng::GameObject* label = scene.Root().CreateChild("LevelText");
    label->AddComponent<eng::RectTransform>()->SetLayout(UiTestScene::At(eng::Vec2(540.0f, 1800.0f)));
    label->AddComponent<eng::Text>()->text = "Level 3";
    eng::GameObject* hidden = scene.Root().CreateChild("Hidden");
    hidden->AddComponent<eng::RectTransform>()->SetLayout(UiTestScene::At(eng::Vec2(540.0f, 900.0f)));
    hidden->AddComponent<eng::Text>()->text = "not shown";
    hidden->SetActive(false);
    scene.AddButton(scene.Root(), "start", UiTestScene::At(eng::Vec2(540.0f, 400.0f)));
    // This button is drawn but cannot be pressed, so it must be missing from the controls.
    scene.AddButton(scene.Root(), "next", UiTestScene::At(eng::Vec2(200.0f, 200.0f)))->interactable = false;
    scene.Frame();

    const json report = json::parse(eng::HudReport());
    EXPECT_EQ(report["texts"], json::parse(R"([{"name":"LevelText","text":"Level 3"}])"));
    // The button's canvas y of 400 becomes 1920 - 400 = 1520 on the screen.
    EXPECT_EQ(report["controls"], json::parse(R"({"start":[540.0,1520.0]})")) << "screen y runs down";
}

// No scene is built here; both keys must still be present, with empty values.
TEST(HudReport, WithoutAnEngineTheHudIsEmpty) {
    EXPECT_EQ(json::parse(eng::HudReport()), json::parse(R"({"texts":[],"controls":{}})"));
}

}  // namespace
