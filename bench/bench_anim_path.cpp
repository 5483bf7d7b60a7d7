/*
 * Times the tween system and the Bezier path on small scenes of their own, with no game on top.
 * The tween benchmarks start a thousand tweens on the objects of TweenScene and then call
 * AdvanceTweens directly, so the rest of an engine frame stays out of the time. The path
 * benchmarks query one track held by PathScene, or set its anchors again. Each benchmark builds
 * its scene before its timed loop, so setup is not counted.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/path/BezierPath.h"

namespace {
using eng::Vec3;

constexpr int TWEENS = 1000;
constexpr int QUERIES = 10000;
constexpr float FRAME = 1.0f / 60.0f;

// An engine with a tween slot and a scene of plain objects to tween.
struct TweenScene {
    TweenScene() {
        tweens = &engine.EmplaceService<eng::TweenSystem>();
        engine.RegisterScene("S", [](eng::Scene& s) {
            for (int i = 0; i < TWEENS; ++i) s.CreateObject("o" + std::to_string(i));
        });
        engine.LoadSceneNow("S");
        // These raw pointers belong to the active scene, so no benchmark may load another scene
        // while it uses them.
        for (const auto& root : engine.ActiveScene().Roots()) objects.push_back(root.get());
    }
    eng::Engine engine;
    eng::TweenSystem* tweens = nullptr;
    std::vector<eng::GameObject*> objects;
    // Shared by every value tween: with 1,000 tweens, 250 of them write this one float in each
    // advance.
    float value = 0.0f;
};

// A mix like a busy race: moves, turns, shakes and value tweens, all running at once.
void StartMixedTween(TweenScene& scene, int i, float seconds) {
    eng::GameObject* o = scene.objects[static_cast<size_t>(i)];
    // The index picks the kind, so 1,000 tweens split into 250 of each.
    switch (i % 4) {
        case 0: eng::Tween::LocalMove(o, Vec3(i, 1, 2), seconds); break;
        case 1: eng::Tween::LocalRotate(o, Vec3(2.78f, -111.0f, 0.0f), seconds); break;
        case 2: eng::Tween::ShakePosition(o, seconds, Vec3(0.15f, 0.07f, 0.4f), 10, 90.0f, true); break;
        default:
            eng::Tween::To(
                o, [&scene] { return scene.value; }, [&scene](float v) { scene.value = v; }, 65.0f, seconds);
    }
}

void BM_AdvanceThousandTweens(benchmark::State& state) {
    TweenScene scene;
    // A million seconds is 60 million advances of 1/60 s, so the load stays at a thousand running
    // tweens throughout the measurement.
    for (int i = 0; i < TWEENS; ++i) StartMixedTween(scene, i, 1e6f);
    for (auto _ : state) scene.tweens->AdvanceTweens(FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_AdvanceThousandTweens);

// Short tweens that start the next one from their completion callback: creation included.
void RestartOnComplete(TweenScene& scene, int i) {
    // 0.25 s is 15 advances of 1/60 s. All the tweens start together, so their completions and
    // restarts bunch in the same few advances, and the reported time averages those with the quiet
    // ones. The callback holds the scene by reference, so the scene must outlive the tweens.
    eng::Tween::LocalMove(scene.objects[static_cast<size_t>(i)], Vec3(i % 7, 0, 0), 0.25f).OnComplete([&scene, i] {
        RestartOnComplete(scene, i);
    });
}

void BM_ThousandShortTweensRestarting(benchmark::State& state) {
    TweenScene scene;
    for (int i = 0; i < TWEENS; ++i) RestartOnComplete(scene, i);
    for (auto _ : state) scene.tweens->AdvanceTweens(FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_ThousandShortTweensRestarting);

// A 200 m track that climbs, dips and swings from side to side.
struct PathScene {
    PathScene() {
        engine.RegisterScene("S", [](eng::Scene& s) { s.CreateObject("track")->AddComponent<eng::BezierPath>(); });
        engine.LoadSceneNow("S");
        path = engine.Find("track")->GetComponent<eng::BezierPath>();
        path->SetAnchors(Anchors());
    }
    static std::vector<Vec3> Anchors() {
        std::vector<Vec3> anchors;
        // Eleven anchors make ten segments. A step of 6 m across, 2 or 4 m in height and 18.8 m
        // forward is about 20 m long, hence the 200 m.
        for (int i = 0; i <= 10; ++i) anchors.emplace_back((i % 2) ? 3.0f : -3.0f, (i % 3) * 2.0f, i * 18.8f);
        return anchors;
    }
    eng::Engine engine;
    eng::BezierPath* path = nullptr;
};

// Runs from -50 m to just under 250 m in steps of 0.03 m, so about a third of the queries fall off
// the ends of the track.
float QueryDistance(int i) { return -50.0f + 300.0f * static_cast<float>(i) / QUERIES; }

void BM_PointAtDistance10k(benchmark::State& state) {
    PathScene scene;
    state.counters["length_m"] = scene.path->Length();
    // The end rule changes with each query, so every rule meets distances before, on and past the
    // track.
    for (auto _ : state)
        for (int i = 0; i < QUERIES; ++i)
            benchmark::DoNotOptimize(scene.path->PointAtDistance(QueryDistance(i), static_cast<eng::EndOfPath>(i % 3)));
    state.SetItemsProcessed(state.iterations() * QUERIES);
}
BENCHMARK(BM_PointAtDistance10k)->Unit(benchmark::kMicrosecond);

void BM_RotationAtDistance10k(benchmark::State& state) {
    PathScene scene;
    for (auto _ : state)
        for (int i = 0; i < QUERIES; ++i)
            benchmark::DoNotOptimize(scene.path->RotationAtDistance(QueryDistance(i), eng::EndOfPath::Loop));
    state.SetItemsProcessed(state.iterations() * QUERIES);
}
BENCHMARK(BM_RotationAtDistance10k)->Unit(benchmark::kMicrosecond);

void BM_ClosestDistanceAlongPath(benchmark::State& state) {
    PathScene scene;
    int i = 0;
    for (auto _ : state) {
        // The offset puts the point about 0.54 m off the curve, so the search does not start from
        // a point on it. Working out this point is part of the measured time.
        const Vec3 near = scene.path->PointAtDistance(QueryDistance(i++ % QUERIES)) + Vec3(0.5f, 0.2f, 0.0f);
        benchmark::DoNotOptimize(scene.path->ClosestDistanceAlongPath(near));
    }
}
BENCHMARK(BM_ClosestDistanceAlongPath)->Unit(benchmark::kMicrosecond);

// Sampling the 200 m path again, as after an edit or a move of its object.
void BM_SampleTwoHundredMetrePath(benchmark::State& state) {
    PathScene scene;
    for (auto _ : state) {
        scene.path->SetAnchors(PathScene::Anchors());
        benchmark::DoNotOptimize(scene.path->Length());
    }
}
BENCHMARK(BM_SampleTwoHundredMetrePath)->Unit(benchmark::kMillisecond);

}  // namespace
