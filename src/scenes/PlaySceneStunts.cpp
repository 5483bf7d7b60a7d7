#include "scenes/PlaySceneStunts.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManage.h"
#include "camera/CheckView.h"
#include "camera/Coin.h"
#include "camera/EffectsManage.h"
#include "camera/MultipleText3D.h"
#include "camera/TestCompression.h"
#include "car/Player.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/path/BezierControls.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "scenes/PlayScene.h"
#include "scenes/SceneShapes.h"
#include "scenes/StuntTrack.h"

// Every place below is in the frame of the "stunts" root, which stands on the ground at the
// end of the drag strip: x right, y up, z on along the race, in metres. Paths run where the
// car's origin rides, RIDE above the surface it seems to roll on.
namespace scenes {
namespace {

using eng::Vec3;
using eng::Vec4;

constexpr float DEFAULT_STRIP_END = 400.0f;  // m from the start line, without a car controller

// The ramp: a wedge from the strip's end up to its lip. The ramp marker stands across its foot;
// a car on its wheels touches it with its nose, so its origin is about half a car length back,
// where the jump paths begin.
const Vec3 RAMP_SIZE{10.0f, 4.0f, 18.0f};
const Vec3 JUMP_MARKER_SIZE{12.0f, 3.0f, 2.0f};
constexpr float JUMP_MARKER_Z = 0.0f;
constexpr float JUMP_START_Z = -2.5f;
const Vec3 RAMP_FOOT{0.0f, 0.0f, 0.0f};
const Vec3 RAMP_LIP{0.0f, RAMP_SIZE.y, RAMP_SIZE.z};

constexpr float LANDING_RUN = 5.0f;  // m a jump path runs on past its landing, through the marker

// The finish, where every track comes down onto the run-out, and the path end further on.
constexpr float FINISH_Z = 420.0f;
constexpr float PATH_END_Z = FINISH_Z + 80.0f;
const Vec3 LINE_MARKER_SIZE{16.0f, 4.0f, 2.0f};
const Vec3 ROAD_SIZE{14.0f, 1.0f, 320.0f};
constexpr float ROAD_FROM_Z = FINISH_Z - 20.0f;

// Racing blue: the orange car stands out on it, and it sits with the stands' colours.
const Vec4 TRACK_COLOUR{0.10f, 0.36f, 0.82f, 1.0f};
const Vec4 RAMP_COLOUR{0.98f, 0.80f, 0.12f, 1.0f};
const Vec4 PILLAR_COLOUR{0.55f, 0.56f, 0.60f, 1.0f};
const Vec4 ROAD_COLOUR{0.17f, 0.17f, 0.19f, 1.0f};
const Vec4 LINE_COLOUR{0.96f, 0.96f, 0.96f, 1.0f};
const Vec4 BOARD_COLOUR{0.10f, 0.13f, 0.32f, 1.0f};
const Vec4 LABEL_COLOUR{1.0f, 0.86f, 0.22f, 1.0f};
const Vec4 GOLD{1.0f, 0.80f, 0.16f, 1.0f};
const Vec4 STAND_COLOURS[] = {{0.80f, 0.16f, 0.20f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}, {0.16f, 0.34f, 0.80f, 1.0f}};
const Vec4 CONFETTI_COLOURS[] = {
    {1.0f, 0.25f, 0.30f, 1.0f}, {1.0f, 0.85f, 0.20f, 1.0f}, {0.25f, 0.65f, 1.0f, 1.0f}, {0.35f, 0.95f, 0.45f, 1.0f}};

eng::MeshHandle Shape(eng::Mesh mesh) { return std::make_shared<const eng::Mesh>(std::move(mesh)); }
eng::GameObject* Child(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Vec3& at) {
    eng::GameObject* object = scene.CreateObject(name, &parent);
    object->localPosition = at;
    return object;
}

eng::GameObject* Solid(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Vec3& at,
                       const eng::MeshHandle& mesh, const eng::MaterialHandle& material) {
    eng::GameObject* object = Child(scene, parent, name, at);
    object->AddComponent<eng::MeshRenderer>(mesh, material);
    return object;
}

eng::BoxCollider* AddBox(eng::GameObject& object, const Vec3& size, bool trigger) {
    auto* box = object.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

eng::GameObject* Marker(eng::Scene& scene, eng::GameObject& parent, const char* tag, const Vec3& at,
                        const Vec3& size) {
    eng::GameObject* marker = Child(scene, parent, tag, at);
    marker->tag = tag;
    AddBox(*marker, size, true);
    return marker;
}

// ---- effects ------------------------------------------------------------------------------

struct Burst {
    Vec4 colour;
    int count;
    float speed;
    float lifetime;
    float size;
    float gravity;
    float cone;
};

eng::ParticleSystem* AddBurst(eng::GameObject& object, const Burst& b) {
    auto* fx = object.AddComponent<eng::ParticleSystem>();
    fx->looping = false;
    fx->duration = b.lifetime;
    fx->emissionRate = 0.0f;
    fx->bursts = {eng::ParticleBurst{0.0f, b.count}};
    fx->startColor = b.colour;
    fx->startSpeed = b.speed;
    fx->startLifetime = b.lifetime;
    fx->startSize = b.size;
    fx->gravityModifier = b.gravity;
    fx->coneAngle = b.cone;
    fx->shapeRadius = 0.4f;
    return fx;
}

// A switched-off effect, copied where it is needed.
eng::GameObject* EffectTemplate(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Vec3& at,
                                const Burst& burst) {
    eng::GameObject* fx = Child(scene, parent, name, at);
    fx->localRotation = eng::Euler(-90.0f, 0.0f, 0.0f);  // particles rise
    AddBurst(*fx, burst);
    fx->SetActive(false);
    return fx;
}

// ---- the stretch's paths ------------------------------------------------------------------

// Where the car's origin rides above a surface point.
struct Ride {
    float height;
    Vec3 Over(const Vec3& surface) const { return surface + Vec3(0.0f, height, 0.0f); }
    std::vector<Vec3> Over(const std::vector<Vec3>& surface) const {
        std::vector<Vec3> out;
        for (const Vec3& p : surface) out.push_back(Over(p));
        return out;
    }
};

std::vector<Vec3> Joined(std::initializer_list<std::vector<Vec3>> parts) {
    std::vector<Vec3> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A track's first anchors: `before` metres short of the landing along the track's way in, so
// the car picks the track up there and runs on from the landing.
std::vector<Vec3> LeadIn(const Vec3& landing, const Vec3& next, float before) {
    return {landing - glm::normalize(next - landing) * before, landing};
}

const Vec3 FINISH_LINE{0.0f, 0.0f, FINISH_Z};
const Vec3 PAST_FINISH{0.0f, 0.0f, FINISH_Z + 12.0f};

// The fast track: high on the left, with a loop, restarting 6 m before its landing.
TrackPlan FastTrack(const Ride& ride) {
    const Vec3 landing{-16.0f, 22.0f, 140.0f}, next{-30.0f, 21.0f, 170.0f};
    std::vector<Vec3> surface = Joined({LeadIn(landing, next, 6.0f),
                                        {next, {-50.0f, 19.0f, 196.0f}, {-62.0f, 17.0f, 228.0f}, {-56.0f, 15.0f, 258.0f},
                                         {-39.0f, 13.0f, 278.0f}, {-30.0f, 12.0f, 290.0f}},
                                        Loop({-30.0f, 12.0f, 304.0f}, 13.0f),
                                        {{-30.0f, 12.0f, 320.0f}, {-22.0f, 10.5f, 346.0f}, {-10.0f, 6.0f, 372.0f},
                                         {-2.0f, 2.0f, 398.0f}, FINISH_LINE, PAST_FINISH}});
    TrackPlan plan{"perform_path_1", ride.Over(surface), 0, 1, {}};
    for (size_t i = 8; i <= 14; ++i) plan.loop.push_back(i);
    return plan;
}

// The middle track: on the right, round a climbing banked circle, restarting 5 m back.
TrackPlan MiddleTrack(const Ride& ride) {
    const Vec3 landing{16.0f, 13.0f, 118.0f}, next{18.0f, 13.5f, 160.0f};
    std::vector<Vec3> surface = Joined({LeadIn(landing, next, 5.0f), {next},
                                        Carousel({18.0f, 14.0f, 196.0f}, 22.0f, 8.0f),
                                        {{19.0f, 21.0f, 236.0f}, {14.0f, 16.0f, 285.0f}, {7.0f, 10.0f, 330.0f},
                                         {2.0f, 4.5f, 370.0f}, {0.0f, 1.5f, 398.0f}, FINISH_LINE, PAST_FINISH}});
    return TrackPlan{"perform_path_2", ride.Over(surface), 0, 1, {}};
}

// The slow track: low down the middle. Its car keeps the distance it rode on its jump path,
// so the track begins with that path's climb up the ramp and shows its deck from the landing.
TrackPlan SlowTrack(const Ride& ride) {
    std::vector<Vec3> surface = {{0.0f, 0.0f, JUMP_START_Z}, RAMP_FOOT, RAMP_LIP, {0.0f, 7.0f, 34.0f},
                                 {0.0f, 6.0f, 54.0f},        {4.0f, 6.0f, 80.0f}, {9.0f, 6.5f, 115.0f},
                                 {2.0f, 7.0f, 150.0f},       {-8.0f, 7.0f, 185.0f}, {-6.0f, 6.0f, 220.0f},
                                 {4.0f, 5.0f, 260.0f},       {6.0f, 4.5f, 300.0f},  {0.0f, 3.5f, 345.0f},
                                 {-3.0f, 1.8f, 385.0f},      FINISH_LINE,           PAST_FINISH};
    return TrackPlan{"perform_path_3", ride.Over(surface), 4, 4, {}};
}

// Up the ramp, over the lip and through the arc to a track's landing, then on for the marker.
std::vector<Vec3> JumpArc(const Ride& ride, std::vector<Vec3> arc, const TrackPlan& track) {
    const Vec3 landing = track.ride[track.landing];
    const Vec3 onward = landing + glm::normalize(track.ride[track.landing + 1] - landing) * LANDING_RUN;
    std::vector<Vec3> anchors = ride.Over({{0.0f, 0.0f, JUMP_START_Z}, RAMP_FOOT, RAMP_LIP});
    for (const Vec3& p : arc) anchors.push_back(ride.Over(p));
    anchors.push_back(landing);
    anchors.push_back(onward);
    return anchors;
}

eng::BezierPath* AddPath(eng::Scene& scene, eng::GameObject& parent, const std::string& name) {
    return Child(scene, parent, name, Vec3(0.0f))->AddComponent<eng::BezierPath>();
}

// ---- the pieces of the stretch ------------------------------------------------------------

void BuildRamp(eng::Scene& scene, eng::GameObject& root) {
    eng::GameObject* ramp = Solid(scene, root, "ramp", Vec3(0.0f, 0.0f, RAMP_SIZE.z * 0.5f),
                                  Shape(eng::MeshBuilder::Wedge(RAMP_SIZE)), Paint("ramp", RAMP_COLOUR));
    const eng::MeshHandle rail = Shape(eng::MeshBuilder::Box(Vec3(0.4f, 0.5f, RAMP_SIZE.z)));
    const eng::MaterialHandle black = Paint("ramp_rail", Vec4(0.08f, 0.08f, 0.09f, 1.0f));
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* edge = Solid(scene, *ramp, "ramp_rail", Vec3(side * RAMP_SIZE.x * 0.5f, RAMP_SIZE.y * 0.5f, 0.0f),
                                      rail, black);
        edge->localRotation = eng::Euler(-glm::degrees(std::atan2(RAMP_SIZE.y, RAMP_SIZE.z)), 0.0f, 0.0f);
    }
    auto* sign = Child(scene, *ramp, "ramp_sign", Vec3(0.0f, RAMP_SIZE.y + 3.0f, RAMP_SIZE.z * 0.5f))
                     ->AddComponent<eng::TextLabel3D>("JUMP!");
    sign->color = LABEL_COLOUR;
    sign->size = 2.4f;
    Marker(scene, root, G::JUMP, Vec3(0.0f, JUMP_MARKER_SIZE.y * 0.5f, JUMP_MARKER_Z), JUMP_MARKER_SIZE);
}

struct Tracks {
    eng::BezierPath* fast;
    eng::BezierPath* middle;
    eng::BezierPath* slow;
};

Tracks BuildTracks(eng::Scene& scene, eng::GameObject& root, const Ride& ride, const TrackLook& look, Player* player) {
    const TrackPlan fast = FastTrack(ride), middle = MiddleTrack(ride), slow = SlowTrack(ride);
    Tracks tracks{BuildStuntTrack(scene, root, fast, ride.height, look),
                  BuildStuntTrack(scene, root, middle, ride.height, look),
                  BuildStuntTrack(scene, root, slow, ride.height, look)};
    eng::BezierPath* jump1 = AddPath(scene, root, "jump_1");
    jump1->SetAnchors(JumpArc(ride, {{-2.0f, 14.0f, 48.0f}, {-8.0f, 25.0f, 85.0f}, {-14.0f, 26.0f, 115.0f}}, fast));
    eng::BezierPath* jump2 = AddPath(scene, root, "jump_2");
    jump2->SetAnchors(JumpArc(ride, {{3.0f, 10.0f, 42.0f}, {9.0f, 15.5f, 72.0f}, {14.0f, 15.0f, 98.0f}}, middle));
    // The slow jump is the slow track's own beginning, point for point, up to just past its
    // landing: its car keeps the distance it has ridden when it changes over.
    eng::BezierPath* jump3 = AddPath(scene, root, "jump_3");
    const std::vector<Vec3> points = eng::BezierControls::FromAnchors(slow.ride);
    jump3->SetPoints({points.begin(), points.begin() + static_cast<long>(3 * (slow.landing + 1) + 1)});
    if (player) {
        player->jump1 = jump1;
        player->jump2 = jump2;
        player->jump3 = jump3;
        player->path1 = tracks.fast;
        player->path2 = tracks.middle;
        player->path3 = tracks.slow;
    }
    return tracks;
}

void BuildFinish(eng::Scene& scene, eng::GameObject& root, const eng::MaterialHandle& concrete) {
    Marker(scene, root, G::FINISH, Vec3(0.0f, LINE_MARKER_SIZE.y * 0.5f, FINISH_Z), LINE_MARKER_SIZE);
    eng::GameObject* gate = Child(scene, root, "finish_gate", FINISH_LINE);
    const eng::MeshHandle post = Shape(eng::MeshBuilder::Box(Vec3(0.6f, 8.0f, 0.6f), Vec3(0.0f, 4.0f, 0.0f)));
    for (float side : {-1.0f, 1.0f}) Solid(scene, *gate, "finish_post", Vec3(side * 8.5f, 0.0f, 0.0f), post, concrete);
    Solid(scene, *gate, "finish_beam", Vec3(0.0f, 8.0f, 0.0f), Shape(eng::MeshBuilder::Box(Vec3(17.6f, 1.6f, 0.5f))),
          Paint("finish_beam", BOARD_COLOUR));
    auto* caption = Child(scene, *gate, "finish_caption", Vec3(0.0f, 8.0f, -0.4f))->AddComponent<eng::TextLabel3D>("FINISH");
    caption->color = LINE_COLOUR;
    caption->size = 1.2f;
    caption->facing = eng::LabelFacing::Fixed;
    Solid(scene, *gate, "finish_line", Vec3(0.0f, 0.02f, 0.0f), Shape(eng::MeshBuilder::Box(Vec3(14.0f, 0.02f, 1.2f))),
          Paint("finish_line", LINE_COLOUR));
    eng::GameObject* nova = EffectTemplate(scene, *gate, "nova_fx", Vec3(0.0f, 9.0f, 0.0f),
                                           Burst{GOLD, 80, 12.0f, 1.2f, 0.5f, 0.3f, 180.0f});
    gate->AddComponent<EffectsManage>()->novaFxPrefab = nova;
}

// The run-out's surface: the car lands on its wheels here after the finish.
void BuildRoad(eng::Scene& scene, eng::GameObject& root) {
    eng::GameObject* road = Solid(scene, root, "run_out", Vec3(0.0f, -ROAD_SIZE.y * 0.5f + 0.01f, ROAD_FROM_Z + ROAD_SIZE.z * 0.5f),
                                  Shape(eng::MeshBuilder::Box(ROAD_SIZE)), Paint("run_out", ROAD_COLOUR));
    AddBox(*road, ROAD_SIZE, false);
}

// A board beside the run-out with a multiplier label on its face.
void AddBoard(eng::Scene& scene, eng::GameObject& group, float z, float side, const eng::MeshHandle& face,
              const eng::MaterialHandle& paint) {
    eng::GameObject* board = Solid(scene, group, "board", Vec3(side * 9.0f, 3.2f, z), face, paint);
    auto* label = Child(scene, *board, "label", Vec3(0.0f, 0.0f, -0.3f))->AddComponent<eng::TextLabel3D>("X");
    label->color = LABEL_COLOUR;
    label->size = 1.6f;
    label->facing = eng::LabelFacing::Fixed;
}

// Two groups of boards: X1 on from the finish to the path end, and X20 on past it.
void BuildBoards(eng::Scene& scene, eng::GameObject& root) {
    const eng::MeshHandle face = Shape(eng::MeshBuilder::Box(Vec3(4.0f, 2.2f, 0.4f)));
    const eng::MaterialHandle paint = Paint("board", BOARD_COLOUR);
    const float starts[] = {FINISH_Z + 10.0f, PATH_END_Z + 10.0f};
    const int schemes[] = {MultipleText3D::FROM_ONE, MultipleText3D::FROM_TWENTY};
    for (int g = 0; g < 2; ++g) {
        eng::GameObject* group = Child(scene, root, "multiple_group_" + std::to_string(g + 1), Vec3(0.0f));
        group->AddComponent<MultipleText3D>()->index = schemes[g];
        for (int i = 0; i < 8; ++i)
            AddBoard(scene, *group, starts[g] + 10.0f * static_cast<float>(i), i % 2 == 0 ? -1.0f : 1.0f, face, paint);
    }
}

// A spinning coin that the car bursts.
void AddCoin(eng::Scene& scene, eng::GameObject& row, const Vec3& at, const eng::MeshHandle& disc,
             const eng::MaterialHandle& gold, eng::GameObject& burst) {
    eng::GameObject* coin = Child(scene, row, "coin", at);
    AddBox(*coin, Vec3(1.4f), true);
    coin->AddComponent<Coin>()->fx = &burst;
    eng::GameObject* face = Solid(scene, *coin, "coin_face", Vec3(0.0f), disc, gold);
    auto* spin = face->AddComponent<eng::Animator>();
    spin->AddClip({"spin", true, "", {{"", eng::AnimatedProperty::LocalRotation,
                                       {{0.0f, Vec3(0.0f, 0.0f, 0.0f)}, {1.2f, Vec3(0.0f, 360.0f, 0.0f)}}}}});
    spin->SetDefaultClip("spin");
}

void BuildCoins(eng::Scene& scene, eng::GameObject& root) {
    eng::GameObject* row = Child(scene, root, "coins", Vec3(0.0f));
    eng::GameObject* burst = EffectTemplate(scene, *row, "coin_burst", Vec3(0.0f),
                                            Burst{GOLD, 28, 6.0f, 0.7f, 0.3f, 1.0f, 80.0f});
    // A thin wheel shape: spun about y it shows its face to the car twice a turn.
    const eng::MeshHandle face = Shape(eng::MeshBuilder::Cylinder(0.55f, 0.12f));
    const eng::MaterialHandle gold = Paint("coin", GOLD);
    for (float z = FINISH_Z + 8.0f; z < PATH_END_Z - 4.0f; z += 5.0f)
        AddCoin(scene, *row, Vec3(0.0f, 1.1f, z), face, gold, *burst);
}

// Tiered stands along both sides of the run-out.
void BuildStands(eng::Scene& scene, eng::GameObject& root) {
    for (float side : {-1.0f, 1.0f}) {
        for (int tier = 0; tier < 3; ++tier) {
            const float height = 1.2f * static_cast<float>(tier + 1);
            const Vec3 size{3.0f, height, 200.0f};
            Solid(scene, root, "stand", Vec3(side * (13.0f + 3.0f * static_cast<float>(tier)), height * 0.5f, FINISH_Z + 90.0f),
                  Shape(eng::MeshBuilder::Box(size)), Paint("stand", STAND_COLOURS[tier]));
        }
    }
}

// The path-end marker and the confetti it lets fly, and a marshal who notes the car going by.
void BuildPathEnd(eng::Scene& scene, eng::GameObject& root, Player* player) {
    Marker(scene, root, G::PATH_END, Vec3(0.0f, LINE_MARKER_SIZE.y * 0.5f, PATH_END_Z), LINE_MARKER_SIZE);
    eng::GameObject* confetti = Child(scene, root, "confetti", Vec3(0.0f, 0.0f, PATH_END_Z));
    int n = 0;
    for (const Vec4& colour : CONFETTI_COLOURS) {
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        eng::GameObject* cannon = Child(scene, *confetti, "confetti_cannon", Vec3(side * 7.0f, 0.5f, 4.0f * static_cast<float>(n / 2)));
        cannon->localRotation = eng::Euler(-70.0f, side * -15.0f, 0.0f);
        eng::ParticleSystem* fx = AddBurst(*cannon, Burst{colour, 90, 16.0f, 3.0f, 0.25f, 0.35f, 20.0f});
        fx->looping = true;
        fx->emissionRate = 40.0f;
        ++n;
    }
    confetti->SetActive(false);
    // On the ground, so the sight line it casts from ankle height rises into the car's body.
    eng::GameObject* marshal = Child(scene, root, "marshal", Vec3(3.8f, 0.0f, PATH_END_Z - 14.0f));
    marshal->localRotation = eng::Euler(0.0f, -90.0f, 0.0f);  // looks across the road
    auto* watch = marshal->AddComponent<CheckView>();
    if (player) {
        player->confettiFx = confetti;
        watch->checkObj = &player->Owner();
    }
}

float RideHeightOf(const Player* player, float groundY) {
    if (!player) return eng::CarPhysicsSettings{}.RideHeight();
    return player->Owner().Position().y - groundY;
}

}  // namespace

void BuildPlayStunts(PlaySceneParts& parts) {
    eng::Scene& scene = parts.scene;
    Player* player = parts.gameManager ? parts.gameManager->player.get() : nullptr;
    CameraManage* camera = parts.gameManager ? parts.gameManager->cameraManage.get() : nullptr;
    const bool stripKnown = player && player->track_1_end;
    const Vec3 stripEnd = stripKnown ? player->track_1_end->Position() : Vec3(0.0f, 0.0f, DEFAULT_STRIP_END);
    // Down the car's own lane, so it meets the ramp square on.
    eng::GameObject* root = scene.CreateObject("stunts");
    root->localPosition = Vec3(player ? player->Owner().Position().x : 0.0f, stripEnd.y, stripEnd.z);
    root->AddComponent<TestCompression>();

    TrackLook look{camera && camera->material ? camera->material : Paint("perform_track", TRACK_COLOUR),
                   Paint("pillar", PILLAR_COLOUR), Shape(eng::MeshBuilder::Box(Vec3(1.0f), Vec3(0.0f, 0.5f, 0.0f)))};
    look.deck->color = TRACK_COLOUR;
    const Ride ride{RideHeightOf(player, stripEnd.y)};
    BuildRamp(scene, *root);
    BuildTracks(scene, *root, ride, look, player);
    BuildFinish(scene, *root, look.concrete);
    BuildRoad(scene, *root);
    BuildBoards(scene, *root);
    BuildCoins(scene, *root);
    BuildStands(scene, *root);
    BuildPathEnd(scene, *root, player);
}

}  // namespace scenes
