#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/path/BezierPath.h"

// A scene with one object, "track", that carries an empty path.
class PathFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("S", [](eng::Scene& s) { s.CreateObject("track")->AddComponent<eng::BezierPath>(); });
        engine.LoadSceneNow("S");
        track = engine.Find("track");
        path = track->GetComponent<eng::BezierPath>();
    }

    eng::Engine engine;
    eng::GameObject* track = nullptr;
    eng::BezierPath* path = nullptr;
};
