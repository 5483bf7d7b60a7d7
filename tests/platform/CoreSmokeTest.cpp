/*
 * Registers a one-object scene, loads it at once and checks the active name.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(CoreSmoke, BuildsAScene) {
    eng::Engine engine;
    engine.RegisterScene("A", [](eng::Scene& s) { s.CreateObject("root"); });
    engine.LoadSceneNow("A");
    EXPECT_EQ(engine.ActiveSceneName(), "A");
}
