/*
 * Pins down which camera Camera::Main() returns as cameras come and go. The slot outlives any one
 * scene, so the tests cover filling it, taking it over by tag, emptying it, and refilling it on a
 * reload.
 */
#include <gtest/gtest.h>

#include "platform/fx/Camera.h"
#include "platform/fx/FxTestScene.h"

using eng::Camera;

TEST(Camera, TheTaggedCameraIsMainAndTheSlotEmptiesWithIt) {
    FxTestScene scene;
    auto* other = scene.Create("ui")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), other);  // the only camera takes the empty slot

    eng::GameObject* mainObject = scene.engine.ActiveScene().CreateObject("main");
    mainObject->tag = Camera::MAIN_CAMERA_TAG;
    auto* main = mainObject->AddComponent<Camera>();
    // An untagged camera added later must not displace the tagged one.
    scene.Create("late")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    main->fieldOfView = 65.0f;
    EXPECT_EQ(Camera::Main()->fieldOfView, 65.0f);

    scene.engine.Destroy(mainObject);
    scene.Frames(1);
    // Two untagged cameras are still alive, yet neither is promoted when the main one goes.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, ASceneReloadHandsTheSlotToTheNewScenesCamera) {
    eng::Engine engine;
    engine.RegisterScene("Play", [](eng::Scene& s) {
        eng::GameObject* o = s.CreateObject("camera");
        o->tag = Camera::MAIN_CAMERA_TAG;
        o->AddComponent<Camera>();
    });
    engine.LoadSceneNow("Play");
    Camera* first = Camera::Main();
    ASSERT_NE(first, nullptr);
    engine.LoadSceneNow("Play");
    ASSERT_NE(Camera::Main(), nullptr);
    // Compared with the camera found in the new scene, since a non-null pointer alone could still
    // be the old one.
    EXPECT_EQ(Camera::Main(), engine.ActiveScene().Find("camera")->GetComponent<Camera>());
}
