// The hot paths of a headless race on the real play scene, each on its own so a regression shows
// here: finding a HUD control by name (autoplay does it about three times a frame), one frame of
// the scene waiting at the start line (every component's hooks and the physics steps over the
// track's static colliders), a ray cast (which syncs those colliders first), and sampling a stunt
// track the first time and again, and the HUD's rects (each laid out in its parent's).
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "platform/path/BezierPath.h"
#include "platform/path/SampleCache.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

HeadlessGame& PlayScene() {
    static const std::unique_ptr<HeadlessGame> game = [] {
        auto made = std::make_unique<HeadlessGame>();
        made->ToPlayScene();
        return made;
    }();
    return *game;
}

void BM_FindControlOnAny(benchmark::State& state) {
    PlayScene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Canvas::FindControlOnAny("start"));
        benchmark::DoNotOptimize(eng::Canvas::FindControlOnAny("next"));
        benchmark::DoNotOptimize(eng::Canvas::FindControlOnAny("retry"));
    }
}

void BM_PlaySceneFrame(benchmark::State& state) {
    HeadlessGame& game = PlayScene();
    for (auto _ : state) game.Frame();
    state.counters["kept_sample_sets"] = static_cast<double>(eng::SampleCache::KeptSets());
    state.counters["kept_samples"] = static_cast<double>(eng::SampleCache::KeptSamples());
}

void BM_RaycastOverTheTrack(benchmark::State& state) {
    PlayScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            eng::Physics::Raycast(eng::Vec3(0.0f, 5.0f, 0.0f), eng::Vec3(0.0f, -1.0f, 1.0f), 50.0f));
}

// The path of the play scene with the most segments (a stunt track), in its place.
const eng::BezierPath& StuntTrack() {
    const eng::BezierPath* most = nullptr;
    for (const auto& root : PlayScene().Engine().ActiveScene().Roots())
        for (const eng::BezierPath* path : root->GetComponentsInChildren<eng::BezierPath>(true))
            if (!most || path->SegmentCount() > most->SegmentCount()) most = path;
    return *most;
}

// Uncached, two places in turn, so no table of the last path measured is of use either.
void BM_SampleStuntTrack(benchmark::State& state) {
    const eng::BezierPath& path = StuntTrack();
    std::vector<eng::Vec3> world[2];
    for (const eng::Vec3& p : path.Points()) {
        world[0].push_back(path.Owner().TransformPoint(p));
        world[1].push_back(world[0].back() + eng::Vec3(1.0f, 0.0f, 0.0f));
    }
    const bool cached = state.range(0) != 0;
    size_t turn = 0;
    for (auto _ : state) {
        if (!cached) eng::SampleCache::Clear();
        const std::vector<eng::Vec3>& points = world[cached ? 0 : turn++ % 2];
        benchmark::DoNotOptimize(
            eng::SampleCache::Sample(points, {}, eng::Vec3(0, 1, 0), eng::BezierPath::MAX_SPACING));
    }
    state.counters["metres"] = path.Length();
    state.counters["points"] = static_cast<double>(path.Points().size());
}

// Every rect of the race HUD in canvas units: each is worked out through its parents' rects.
void BM_HudRects(benchmark::State& state) {
    const eng::GameObject* canvas = PlayScene().Engine().Find("Canvas");
    const std::vector<eng::RectTransform*> rects = canvas->GetComponentsInChildren<eng::RectTransform>(true);
    for (auto _ : state)
        for (const eng::RectTransform* rect : rects) benchmark::DoNotOptimize(rect->CanvasRect());
    state.counters["rects"] = static_cast<double>(rects.size());
}

}  // namespace

BENCHMARK(BM_FindControlOnAny)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastOverTheTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleStuntTrack)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudRects)->Unit(benchmark::kMicrosecond);
