/*
 * Measures the cost of showing a race frame in separate parts: filling draw lists from a live
 * scene, drawing those lists, uploading one long mesh, and preparing the HUD atlas and its smaller
 * levels. The benchmarks that draw or upload share one hidden window and renderer, made on first
 * use, and skip themselves when there is none. The race frame comes in two forms, a hand-written
 * FrameDesc and a scene loaded into an engine, with similar counts of props, labels and HUD
 * elements. The filling and atlas benchmarks don't ask for the shared window.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "art/GameArt.h"
#include "platform/core/Engine.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/render/Gl.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MipChain.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneAdapter.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace eng;

namespace {

// A cube of side 1 around the origin. Faces share no vertices, because each corner carries its
// face's flat normal: 6 faces of 4 give 24 vertices and 36 indices.
MeshHandle Cube() {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 NORMALS[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : NORMALS) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // collapse; the Y faces therefore take X, and the others take Y.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0), v = glm::cross(n, u);
        auto base = static_cast<uint32_t>(mesh->positions.size());
        for (Vec2 c : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh->positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            mesh->normals.push_back(n);
        }
        // Keeps the triangles counter-clockwise seen from outside. For n = (0, 0, 1), u is (0, 1,
        // 0) and v is (-1, 0, 0), so the dot product is -1 and the order is 0, 2, 1 and 0, 3, 2.
        bool front = glm::dot(glm::cross(v, u), n) > 0.0f;
        for (uint32_t i : {0u, front ? 1u : 2u, front ? 2u : 1u, 0u, front ? 2u : 3u, front ? 3u : 2u})
            mesh->indices.push_back(base + i);
    }
    return mesh;
}

// About what a race frame holds: a strip of ~200 props and cars, particles, labels and a
// full HUD of ~60 elements.
FrameDesc RaceLikeFrame(const MeshHandle& cube) {
    FrameDesc frame;
    frame.camera.position = Vec3(0.0f, 4.0f, -10.0f);
    // Looks about 14 degrees down: from 4 m up at z = -10 the middle of the view meets y = 0 at z
    // = 6.
    frame.camera.rotation = LookRotation(Vec3(0.0f, -0.25f, 1.0f));
    // Props alternate between x = -6 and x = 6, 2 units apart, from z = 0 to 398. Every tenth one
    // has alpha 0.5 and the last flag set, 20 of 200; the two conditions must stay the same.
    for (int i = 0; i < 200; ++i) {
        Vec3 at(static_cast<float>(i % 2 == 0 ? -6 : 6), 0.5f, static_cast<float>(i) * 2.0f);
        frame.meshes.push_back({cube, TRS(at, Euler(0.0f, i * 7.0f, 0.0f), Vec3(1.0f + (i % 3))),
                                Vec4(0.3f + (i % 5) * 0.1f, 0.4f, 0.6f, i % 10 == 0 ? 0.5f : 1.0f), i % 10 == 0});
    }
    for (int i = 0; i < 300; ++i)
        frame.particles.push_back({Vec3(std::sin(i * 0.3f), 0.5f + i * 0.01f, 3.0f + i * 0.05f), 0.4f,
                                   Vec4(1.0f, 0.6f, 0.2f, 0.6f), i * 5.0f, i % 2 == 0});
    // The quaternion is given w first, so 1, 0, 0, 0 is no rotation.
    for (int i = 0; i < 6; ++i)
        frame.labels.push_back(
            {"x" + std::to_string(i + 1), TRS(Vec3(0, 1, 40.0f + i * 10), Quat(1, 0, 0, 0), Vec3(1)), 2.0f});
    // Eight columns and five rows, by integer division: i = 39 lands at x = 915, y = 660. Pictures
    // repeat every 3 and fill methods every 4, so the mix repeats every 12 quads.
    for (int i = 0; i < 40; ++i) {
        HudQuad quad;
        quad.rect = {Vec2(40.0f + (i % 8) * 125.0f, 100.0f + (i / 8) * 140.0f), Vec2(110.0f, 110.0f)};
        quad.picture = i % 3 == 0 ? "gear_slot" : i % 3 == 1 ? "button_green" : "coin";
        quad.fillMethod = i % 4 == 0 ? HudFill::Radial360 : HudFill::None;
        quad.fill = 0.6f;
        frame.hud.push_back(quad);
    }
    // These go into the same list as the 40 quads, which brings the HUD to 60 elements.
    for (int i = 0; i < 20; ++i) {
        HudText text;
        text.rect = {Vec2(60.0f, 900.0f + i * 48.0f), Vec2(960.0f, 48.0f)};
        text.text = "Speed 188 km/h  Level 12";
        text.fontSize = 40.0f;
        text.outlineWidth = 3.0f;
        text.outlineColor = Vec4(0, 0, 0, 1);
        frame.hud.push_back(text);
    }
    frame.post.intensities = {0.5f, 0.2f, 0.4f, -20.0f};
    return frame;
}

// The window is declared first so that the renderer, which needs its context, would be destroyed
// before it.
struct Gpu {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

// Runs the setup once, on the first call, and returns the same object after that. The object is
// never deleted, so no GL teardown runs at process exit. If the window or the renderer can't be
// made, renderer stays null, and callers must check it before use.
Gpu& SharedGpu() {
    static Gpu* gpu = [] {
        // Both variables must be set before the window and context are made. The final 0 keeps a
        // value already in the environment, so another driver can be chosen from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
        auto* made = new Gpu();
        std::string error;
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        made->window = Window::Open(options, &error);
        if (made->window) made->renderer = Renderer::Create({.art = art::GameArt()}, &error);
        return made;
    }();
    return *gpu;
}

void BM_DrawRaceFrame(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    // The return is needed as well as the skip: the loop would not run after SkipWithError, but
    // the counters below it would still go through the null renderer.
    if (!gpu.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    MeshHandle cube = Cube();
    FrameDesc frame = RaceLikeFrame(cube);
    glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        gpu.renderer->Draw(frame, size);
        gpu.renderer->ReadPixels();  // waits for the GPU, so the time is the whole frame
    }
    state.counters["draw_calls"] = gpu.renderer->Stats().drawCalls;
    state.counters["triangles"] = gpu.renderer->Stats().triangles;
}
// Width, then height. The second size has four times the pixels of the first with the same lists,
// so comparing the two separates the cost per pixel from the cost per draw.
BENCHMARK(BM_DrawRaceFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A deck's ribbon going to the GPU at its first draw: 42,000 triangles along 2.1 km, cut into
// the pieces a view can leave out.
void BM_UploadLongMesh(benchmark::State& state) {
    // The renderer itself draws nothing here; it is checked because MeshCache and glFinish need
    // the current GL context that comes with it.
    Gpu& gpu = SharedGpu();
    if (!gpu.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    auto ribbon = std::make_shared<Mesh>();
    for (int row = 0; row <= 21000; ++row) {
        const float along = static_cast<float>(row) * 0.1f, bend = std::sin(along * 0.01f) * 20.0f;
        for (float side : {-4.0f, 4.0f}) {
            ribbon->positions.emplace_back(bend + side, 0.0f, along);
            ribbon->normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
    }
    // Each row adds two vertices, so a0 steps by 2 and joins a row to the next: a0 = 0 gives 0, 1,
    // 2 and 2, 1, 3. The last a0 is 41998, which reaches the final vertex, 42001.
    for (uint32_t a0 = 0; a0 + 3 < ribbon->positions.size(); a0 += 2)
        ribbon->indices.insert(ribbon->indices.end(), {a0, a0 + 1, a0 + 2, a0 + 2, a0 + 1, a0 + 3});
    size_t pieces = 0;
    for (auto _ : state) {
        // A new cache in each pass makes Get upload again instead of finding the mesh already
        // there. Its destruction at the end of the pass is timed too.
        MeshCache cache;
        pieces = cache.Get(ribbon, 1)->pieces.size();
        // GL may queue the upload, so waiting here puts its whole cost inside the pass.
        glFinish();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_UploadLongMesh)->Unit(benchmark::kMillisecond);

// The same kind of race frame as a running scene: ~200 mesh renderers on carriers, a particle
// effect, labels, and a HUD of 60 elements in nested groups, as the adapter will meet them.
void BuildRaceScene(Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->tag = Camera::MAIN_CAMERA_TAG;
    camera->localPosition = Vec3(0.0f, 4.0f, -10.0f);
    camera->localRotation = LookRotation(Vec3(0.0f, -0.25f, 1.0f));
    camera->AddComponent<Camera>();
    auto profile = PostProcessProfile::MakeStandard();
    profile->Effect(PostProcessProfile::VIGNETTE).intensity = 0.4f;
    camera->AddComponent<PostProcessVolume>(profile);
    scene.CreateObject("Sun")->AddComponent<DirectionalLight>();
    // One mesh and two materials are shared by all the props.
    auto cube = std::make_shared<Mesh>(MeshBuilder::Box(Vec3(1.0f)));
    auto solid = std::make_shared<Material>("Prop", Vec4(0.4f, 0.5f, 0.7f, 1.0f));
    auto glass = std::make_shared<Material>("Glass", Vec4(0.6f, 0.8f, 1.0f, 0.5f));
    // Props are placed relative to their carrier, so world positions have to be worked out through
    // the parent: prop 4 of carrier 3 stands at x = 6, z = 60 + 8 = 68. The first prop of each
    // carrier is glass, 20 in all.
    for (int group = 0; group < 20; ++group) {
        GameObject* carrier = scene.CreateObject("Carrier");
        carrier->localPosition = Vec3(group % 2 == 0 ? -6.0f : 6.0f, 0.5f, group * 20.0f);
        for (int i = 0; i < 10; ++i) {
            GameObject* prop = carrier->CreateChild("Prop");
            prop->localPosition = Vec3(0.0f, 0.0f, i * 2.0f);
            prop->localRotation = Euler(0.0f, i * 7.0f, 0.0f);
            prop->AddComponent<MeshRenderer>(cube, i == 0 ? glass : solid);
        }
    }
    auto* smoke = scene.CreateObject("Smoke")->AddComponent<ParticleSystem>();
    // Emitted while the scene is built, since the benchmarks that use it run no frames that could
    // emit particles over time.
    smoke->Emit(300);
    for (int i = 0; i < 6; ++i)
        scene.CreateObject("Label")->AddComponent<TextLabel3D>("x" + std::to_string(i + 1))->Owner().localPosition =
            Vec3(0.0f, 1.0f, 40.0f + i * 10.0f);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Four panels of 15 elements. In each, i = 2, 5, 8, 11 and 14 are texts and the other ten are
    // images, which gives 20 texts and 40 images, as in the hand-written frame.
    for (int panel = 0; panel < 4; ++panel) {
        GameObject* group = canvas->CreateChild("Panel");
        group->AddComponent<RectTransform>()->SetLayout(
            RectLayout{Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(0.0f)});
        group->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        for (int i = 0; i < 15; ++i) {
            GameObject* element = group->CreateChild("Element");
            element->AddComponent<RectTransform>()->SetLayout(RectLayout{
                Vec2(0.0f), Vec2(0.0f), Vec2(0.5f), Vec2(80.0f + i * 64.0f, 200.0f + panel * 400.0f), Vec2(110.0f)});
            if (i % 3 == 2) {
                element->AddComponent<Text>()->text = "Speed 188";
            } else {
                auto* image = element->AddComponent<Image>();
                image->sprite.name = i % 3 == 0 ? "gear_slot" : "coin";
                // Partly filled images are i = 0, 4 and 12; i = 8 is a text, so each panel has
                // three.
                image->SetFillAmount(i % 4 == 0 ? 0.6f : 1.0f);
            }
        }
    }
}

// A loaded race scene with the adapter and the lists it fills. The scene must be registered under
// its name before it is loaded by that name. The engine is declared first, so it outlives the
// adapter and the frame.
struct RaceScene {
    Engine engine;
    SceneAdapter adapter;
    FrameDesc frame;
    RaceScene() {
        engine.RegisterScene("Race", BuildRaceScene);
        engine.LoadSceneNow("Race");
    }
};

// The adapter alone: walking the scenes and filling the lists, no GPU.
void BM_AdapterFill(benchmark::State& state) {
    RaceScene race;
    for (auto _ : state) {
        // The same FrameDesc is passed in every pass, so the counters below describe the lists as
        // the last Fill left them.
        race.adapter.Fill(race.engine, race.frame);
        benchmark::DoNotOptimize(race.frame.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(race.frame.meshes.size());
    state.counters["hud"] = static_cast<double>(race.frame.hud.size());
}
BENCHMARK(BM_AdapterFill)->Unit(benchmark::kMicrosecond);

// The GPU side of the same frame: drawn from the adapted lists, which are filled once.
void BM_DrawAdaptedFrame(benchmark::State& state) {
    Gpu& gpu = SharedGpu();
    if (!gpu.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    RaceScene race;
    race.adapter.Fill(race.engine, race.frame);
    for (auto _ : state) {
        // The same size as the smaller run of BM_DrawRaceFrame, so the two can be set side by
        // side.
        gpu.renderer->Draw(race.frame, glm::ivec2(540, 960));
        gpu.renderer->ReadPixels();
    }
    state.counters["draw_calls"] = gpu.renderer->Stats().drawCalls;
    state.counters["culled"] = gpu.renderer->Stats().culled;
    state.counters["culled_pieces"] = gpu.renderer->Stats().culledPieces;
    state.counters["triangles"] = gpu.renderer->Stats().triangles;
}
BENCHMARK(BM_DrawAdaptedFrame)->Unit(benchmark::kMillisecond);

// The HUD atlas painted (cached:0), or read back from the file a first build kept (cached:1),
// as every window start after the first does.
void BM_BuildAssets(benchmark::State& state) {
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // string of our own.
    std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const AtlasCachePlace cache{state.range(0) != 0 ? folder : std::filesystem::path(), art::PaintersKey()};
    std::string error;
    // An untimed build first, so that with cached:1 the atlas file is already there for the first
    // timed pass.
    RenderAssets::Build(RenderAssets::DefaultFontPath(false), RenderAssets::DefaultFontPath(true), art::GameArt(),
                        &error, cache);
    for (auto _ : state) {
        auto assets = RenderAssets::Build(RenderAssets::DefaultFontPath(false), RenderAssets::DefaultFontPath(true),
                                          art::GameArt(), &error, cache);
        // Without this check a cache that failed to load would be painted again, and the painting
        // time reported as the reading time.
        if (state.range(0) != 0 && !assets->FromCache()) state.SkipWithError("the kept atlas was not read");
        benchmark::DoNotOptimize(assets);
    }
    std::filesystem::remove_all(folder);
}
// A fixed three passes, in place of letting the library repeat the build until its minimum time is
// reached.
BENCHMARK(BM_BuildAssets)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The atlas's smaller levels, made on the CPU at every window start.
void BM_AtlasMipChain(benchmark::State& state) {
    std::string error;
    // Built once outside the loop, so only the making of the levels is timed.
    auto assets = RenderAssets::Build(RenderAssets::DefaultFontPath(false), RenderAssets::DefaultFontPath(true),
                                      art::GameArt(), &error);
    for (auto _ : state) benchmark::DoNotOptimize(MipChain(assets->Atlas()));
}
BENCHMARK(BM_AtlasMipChain)->Unit(benchmark::kMillisecond);

}  // namespace
