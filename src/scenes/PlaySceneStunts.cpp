#include "scenes/PlaySceneStunts.h"

#include <cmath>
#include <string>
#include <utility>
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
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/path/BezierControls.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "scenes/PlayScene.h"
#include "scenes/PropBuilder.h"
#include "scenes/SceneShapes.h"
#include "scenes/StuntTrack.h"

// Every place below is in the frame of the "stunts" root, which stands on the ground at the
// end of the drag strip: x right, y up, z on along the race, in metres. Paths run where the
// car's origin rides, its ride height above the surface it seems to roll on. The stunts file
// gives every place and size; this file puts them together and wires them up.
namespace scenes {
namespace {

using content::StuntsContent;
using eng::Vec3;
using eng::Vec4;

constexpr float DEFAULT_STRIP_END = 400.0f;  // m from the start line, without a car controller

eng::MeshMaker Shape(PropBuilder& props, content::ShapeKind kind, const Vec3& size, const Vec3& centre = Vec3(0.0f)) {
    return props.Mesh(content::ShapeLook{kind, size, centre, 1, {}});
}

eng::GameObject* Child(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Vec3& at) {
    eng::GameObject* object = scene.CreateObject(name, &parent);
    object->localPosition = at;
    return object;
}

eng::GameObject* Solid(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Vec3& at,
                       eng::MeshMaker mesh, const eng::MaterialHandle& material) {
    eng::GameObject* object = Child(scene, parent, name, at);
    object->AddComponent<eng::MeshRenderer>(std::move(mesh), material);
    return object;
}

eng::BoxCollider* AddBox(eng::GameObject& object, const Vec3& size, bool trigger) {
    auto* box = object.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// A trigger the car controller knows by its tag, standing on the ground at z.
eng::GameObject* Marker(eng::Scene& scene, eng::GameObject& parent, const char* tag, float z, const Vec3& size) {
    eng::GameObject* marker = Child(scene, parent, tag, Vec3(0.0f, size.y * 0.5f, z));
    marker->tag = tag;
    AddBox(*marker, size, true);
    return marker;
}

// ---- the stretch's paths ------------------------------------------------------------------

// Where the car's origin rides above a surface point.
struct Ride {
    float height;
    Vec3 Over(const Vec3& surface) const { return surface + Vec3(0.0f, height, 0.0f); }
    std::vector<Vec3> Over(const std::vector<Vec3>& surface) const {
        std::vector<Vec3> out;
        out.reserve(surface.size());
        for (const Vec3& p : surface) out.push_back(Over(p));
        return out;
    }
};

TrackPlan PlanOf(const content::TrackContent& track, const content::RampContent& ramp, const Ride& ride) {
    return TrackPlan{track.name, ride.Over(track.Surface(ramp)), static_cast<size_t>(track.deckFrom),
                     static_cast<size_t>(track.landing), track.LoopAnchors()};
}

// Up the ramp, over the lip and through the arc to a track's landing, then on for the marker.
std::vector<Vec3> JumpArc(const Ride& ride, const content::TrackContent& jump, const content::RampContent& ramp,
                          const TrackPlan& track) {
    const Vec3 landing = track.ride[track.landing];
    const Vec3 onward = landing + glm::normalize(track.ride[track.landing + 1] - landing) * ramp.landingRun;
    std::vector<Vec3> anchors = ride.Over(ramp.Climb());
    for (const Vec3& p : jump.jumpArc) anchors.push_back(ride.Over(p));
    anchors.push_back(landing);
    anchors.push_back(onward);
    return anchors;
}

eng::BezierPath* AddPath(eng::Scene& scene, eng::GameObject& parent, const std::string& name) {
    return Child(scene, parent, name, Vec3(0.0f))->AddComponent<eng::BezierPath>();
}

// The jump that lands on a track. A jump along its track is the track's own beginning, point
// for point, up to just past its landing: its car keeps the distance it has ridden when it
// changes over.
eng::BezierPath* BuildJump(eng::Scene& scene, eng::GameObject& root, const content::TrackContent& track,
                           const content::RampContent& ramp, const Ride& ride, const TrackPlan& plan) {
    eng::BezierPath* jump = AddPath(scene, root, track.jumpName);
    if (!track.jumpAlongTrack) {
        jump->SetAnchors(JumpArc(ride, track, ramp, plan));
        return jump;
    }
    const std::vector<Vec3> points = eng::BezierControls::FromAnchors(plan.ride);
    jump->SetPoints({points.begin(), points.begin() + static_cast<long>(3 * (plan.landing + 1) + 1)});
    return jump;
}

// ---- the pieces of the stretch ------------------------------------------------------------

// The ramp: a wedge from the strip's end up to its lip. The ramp marker stands across its foot;
// a car on its wheels touches it with its nose, so its origin is about half a car length back,
// where the jump paths begin.
void BuildRamp(eng::Scene& scene, eng::GameObject& root, const content::RampContent& ramp, PropBuilder& props) {
    const Vec3 size = ramp.size;
    eng::GameObject* wedge = Solid(scene, root, "ramp", Vec3(0.0f, 0.0f, size.z * 0.5f),
                                   Shape(props, content::ShapeKind::Wedge, size), props.Material(ramp.material));
    const eng::MeshMaker rail = Shape(props, content::ShapeKind::Box, Vec3(ramp.rail.x, ramp.rail.y, size.z));
    const eng::MaterialHandle black = props.Material(ramp.railMaterial);
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* edge =
            Solid(scene, *wedge, "ramp_rail", Vec3(side * size.x * 0.5f, size.y * 0.5f, 0.0f), rail, black);
        edge->localRotation = eng::Euler(-glm::degrees(std::atan2(size.y, size.z)), 0.0f, 0.0f);
    }
    auto* sign = Child(scene, *wedge, "ramp_sign", Vec3(0.0f, size.y + ramp.signAbove, size.z * 0.5f))
                     ->AddComponent<eng::TextLabel3D>();
    Apply(ramp.sign, *sign);
    Marker(scene, root, G::JUMP, ramp.markerZ, ramp.markerSize);
}

// The three tracks with their jump paths, wired into the car controller as its fast, middle
// and slow ones.
void BuildTracks(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, const Ride& ride,
                 const TrackLook& look, Player* player) {
    std::vector<TrackPlan> plans;
    std::vector<eng::BezierPath*> tracks, jumps;
    for (const content::TrackContent& track : stunts.tracks) {
        plans.push_back(PlanOf(track, stunts.ramp, ride));
        tracks.push_back(BuildStuntTrack(scene, root, plans.back(), ride.height, look));
    }
    for (size_t i = 0; i < stunts.tracks.size(); ++i)
        jumps.push_back(BuildJump(scene, root, stunts.tracks[i], stunts.ramp, ride, plans[i]));
    if (player) {
        player->jump1 = jumps[0];
        player->jump2 = jumps[1];
        player->jump3 = jumps[2];
        player->path1 = tracks[0];
        player->path2 = tracks[1];
        player->path3 = tracks[2];
    }
}

// The finish, where every track comes down onto the run-out, under its gate.
void BuildFinish(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, PropBuilder& props) {
    Marker(scene, root, G::FINISH, stunts.finishZ, stunts.finishMarker);
    eng::GameObject* gate = Child(scene, root, "finish_gate", Vec3(0.0f, 0.0f, stunts.finishZ));
    props.BuildAll(*gate, stunts.finishGate);
    gate->AddComponent<EffectsManage>()->novaFxPrefab = gate->FindChild("nova_fx");
}

// The run-out's surface: the car lands on its wheels here after the finish.
void BuildRoad(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, PropBuilder& props) {
    const Vec3 size = stunts.runOutSize;
    eng::GameObject* road =
        Solid(scene, root, "run_out", Vec3(0.0f, -size.y * 0.5f + stunts.runOutLift, stunts.runOutFrom + size.z * 0.5f),
              Shape(props, content::ShapeKind::Box, size), props.Material(stunts.runOutMaterial));
    AddBox(*road, size, false);
}

// A board beside the run-out with a multiplier label on its face.
void AddBoard(eng::Scene& scene, eng::GameObject& group, const StuntsContent& stunts, float z, float side,
              const eng::MeshMaker& face, const eng::MaterialHandle& paint) {
    eng::GameObject* board =
        Solid(scene, group, "board", Vec3(side * stunts.boardSide, stunts.boardHeight, z), face, paint);
    Apply(stunts.boardLabel, *Child(scene, *board, "label", stunts.boardLabelAt)->AddComponent<eng::TextLabel3D>());
}

// Groups of boards, each numbered on from its own first multiplier.
void BuildBoards(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, PropBuilder& props) {
    const eng::MeshMaker face = Shape(props, content::ShapeKind::Box, stunts.boardFace);
    const eng::MaterialHandle paint = props.Material(stunts.boardMaterial);
    for (size_t g = 0; g < stunts.boardGroups.size(); ++g) {
        const content::BoardGroup& from = stunts.boardGroups[g];
        eng::GameObject* group = Child(scene, root, "multiple_group_" + std::to_string(g + 1), Vec3(0.0f));
        group->AddComponent<MultipleText3D>()->index = from.index;
        for (int i = 0; i < stunts.boardsPerGroup; ++i)
            AddBoard(scene, *group, stunts, from.from + stunts.boardSpacing * static_cast<float>(i),
                     i % 2 == 0 ? -1.0f : 1.0f, face, paint);
    }
}

// A spinning coin that the car bursts.
void AddCoin(eng::Scene& scene, eng::GameObject& row, const StuntsContent& stunts, float z, const eng::MeshMaker& disc,
             const eng::MaterialHandle& gold, eng::GameObject& burst) {
    eng::GameObject* coin = Child(scene, row, "coin", Vec3(0.0f, stunts.coinHeight, z));
    AddBox(*coin, stunts.coinHit, true);
    coin->AddComponent<Coin>()->fx = &burst;
    eng::GameObject* face = Solid(scene, *coin, "coin_face", Vec3(0.0f), disc, gold);
    auto* spin = face->AddComponent<eng::Animator>();
    spin->AddClip(ClipOf(stunts.coinSpin));
    spin->SetDefaultClip(stunts.coinSpin.name);
}

void BuildCoins(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, PropBuilder& props) {
    eng::GameObject* row = Child(scene, root, "coins", Vec3(0.0f));
    eng::GameObject& burst = props.Build(*row, stunts.coinBurst);
    // A thin wheel shape: spun about y it shows its face to the car twice a turn.
    const eng::MeshMaker face = Shape(props, content::ShapeKind::Cylinder, Vec3(stunts.coinDisc, 0.0f));
    const eng::MaterialHandle gold = props.Material(stunts.coinMaterial);
    for (float z = stunts.coinsFrom; z < stunts.coinsTo; z += stunts.coinStep)
        AddCoin(scene, *row, stunts, z, face, gold, burst);
}

// The path-end marker and the confetti it lets fly, and a marshal who notes the car going by.
void BuildPathEnd(eng::Scene& scene, eng::GameObject& root, const StuntsContent& stunts, PropBuilder& props,
                  Player* player) {
    Marker(scene, root, G::PATH_END, stunts.pathEndZ, stunts.pathEndMarker);
    eng::GameObject* confetti = Child(scene, root, "confetti", Vec3(0.0f, 0.0f, stunts.pathEndZ));
    props.BuildAll(*confetti, stunts.confetti);
    confetti->SetActive(false);
    eng::GameObject* marshal = Child(scene, root, "marshal", stunts.marshalAt);
    marshal->localRotation = eng::Euler(stunts.marshalTurn);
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
    const StuntsContent& stunts = parts.Content().stunts;
    Player* player = parts.gameManager ? parts.gameManager->player.get() : nullptr;
    CameraManage* camera = parts.gameManager ? parts.gameManager->cameraManage.get() : nullptr;
    const bool stripKnown = player && player->track_1_end;
    const Vec3 stripEnd = stripKnown ? player->track_1_end->Position() : Vec3(0.0f, 0.0f, DEFAULT_STRIP_END);
    // Down the car's own lane, so it meets the ramp square on.
    eng::GameObject* root = scene.CreateObject("stunts");
    root->localPosition = Vec3(player ? player->Owner().Position().x : 0.0f, stripEnd.y, stripEnd.z);
    root->AddComponent<TestCompression>();

    PropBuilder props(stunts.materials);
    const content::TrackStyle& style = stunts.trackStyle;
    TrackLook look{camera && camera->material ? camera->material : Paint("perform_track", style.colour),
                   props.Material(style.pillarMaterial),
                   Shape(props, content::ShapeKind::Box, Vec3(1.0f), Vec3(0.0f, 0.5f, 0.0f)), style};
    look.deck->color = style.colour;
    const Ride ride{RideHeightOf(player, stripEnd.y)};
    BuildRamp(scene, *root, stunts.ramp, props);
    BuildTracks(scene, *root, stunts, ride, look, player);
    BuildFinish(scene, *root, stunts, props);
    BuildRoad(scene, *root, stunts, props);
    BuildBoards(scene, *root, stunts, props);
    BuildCoins(scene, *root, stunts, props);
    props.BuildAll(*root, stunts.stands);
    BuildPathEnd(scene, *root, stunts, props, player);
}

}  // namespace scenes
