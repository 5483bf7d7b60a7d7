#include "scenes/StuntTrack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "flow/Names.h"
#include "platform/core/Scene.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/path/BezierPath.h"
#include "platform/path/RibbonMeshCache.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlaySceneCamera.h"

namespace scenes {
namespace {

using eng::Vec3;

const eng::RibbonShape DECK{7.0f, 0.6f, 4.0f};  // width, rail height, metres per texture repeat
constexpr float BANK_PER_TURN = 0.6f;           // degrees of roll per degree of turn at an anchor
constexpr float MAX_BANK = 38.0f;
const Vec3 MARKER_SIZE{9.0f, 5.0f, 5.0f};
constexpr float PILLAR_SPACING = 22.0f;  // m of deck between supports
constexpr float PILLAR_FROM_HEIGHT = 2.5f;
constexpr float PILLAR_WIDTH = 0.9f;
constexpr float PILLAR_CLEARANCE = 0.3f;  // m between a pillar's top and the deck
constexpr float UPRIGHT = 0.85f;          // least up.y of a deck that stands on pillars
const Vec3 UP{0.0f, 1.0f, 0.0f};

bool InLoop(const TrackPlan& plan, size_t anchor) {
    return std::find(plan.loop.begin(), plan.loop.end(), anchor) != plan.loop.end();
}

float SignedTurn(const Vec3& in, const Vec3& out) {
    const eng::Vec2 a(in.x, in.z), b(out.x, out.z);
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

// Each inner anchor banks into its turn (a left turn, towards -x, raises the right edge: a
// positive roll), in proportion to how far the track turns there.
std::vector<float> BankRolls(const TrackPlan& plan) {
    std::vector<float> rolls(plan.ride.size(), 0.0f);
    for (size_t i = 1; i + 1 < plan.ride.size(); ++i) {
        if (InLoop(plan, i)) continue;
        const float turn = SignedTurn(plan.ride[i] - plan.ride[i - 1], plan.ride[i + 1] - plan.ride[i]);
        rolls[i] = std::clamp(turn * BANK_PER_TURN, -MAX_BANK, MAX_BANK);
    }
    return rolls;
}

// Degrees the path's carried up stands turned about its forward from the true level there.
// A climbing turn twists it: a whole climbing circle by some twenty degrees.
float Twist(const eng::BezierPath& path, const Vec3& anchor) {
    const eng::Quat frame = path.RotationAtDistance(path.ClosestDistanceAlongPath(anchor), eng::EndOfPath::Stop);
    const Vec3 forward = frame * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 up = frame * UP;
    const Vec3 level = glm::normalize(UP - forward * forward.y);
    return glm::degrees(std::atan2(glm::dot(up, glm::cross(forward, level)), glm::dot(up, level)));
}

// The banks against the true level: each anchor's roll undoes the twist carried to it. (A
// loop stays in its plane and carries none.)
std::vector<float> LevelledRolls(eng::BezierPath& path, const TrackPlan& plan) {
    std::vector<float> rolls = BankRolls(plan);
    path.SetAnchorRolls({});
    for (size_t i = 0; i < plan.ride.size(); ++i)
        if (!InLoop(plan, i)) rolls[i] -= Twist(path, path.Owner().TransformPoint(plan.ride[i]));
    return rolls;
}

// The deck's anchors: the ride line brought down along the track's up at each anchor, so the
// car's wheels sit on it through the banks and upside down in a loop.
std::vector<Vec3> DeckAnchors(const eng::BezierPath& path, const TrackPlan& plan, float rideHeight) {
    std::vector<Vec3> deck;
    const eng::GameObject& owner = path.Owner();
    for (size_t i = plan.deckFrom; i < plan.ride.size(); ++i) {
        const Vec3 world = owner.TransformPoint(plan.ride[i]);
        const Vec3 up = path.RotationAtDistance(path.ClosestDistanceAlongPath(world), eng::EndOfPath::Stop) * UP;
        deck.push_back(owner.InverseTransformPoint(world - up * rideHeight));
    }
    return deck;
}

// Supports from the ground up under the deck wherever it runs high and right way up.
void AddPillars(eng::Scene& scene, eng::GameObject& deck, const eng::BezierPath& deckPath, const TrackLook& look,
                float groundY) {
    for (float d = PILLAR_SPACING * 0.5f; d < deckPath.Length(); d += PILLAR_SPACING) {
        const Vec3 top = deckPath.PointAtDistance(d, eng::EndOfPath::Stop);
        const Vec3 up = deckPath.RotationAtDistance(d, eng::EndOfPath::Stop) * UP;
        const float height = top.y - groundY - PILLAR_CLEARANCE;
        if (height < PILLAR_FROM_HEIGHT || up.y < UPRIGHT) continue;
        eng::GameObject* pillar = scene.CreateObject("pillar", &deck);
        pillar->SetPosition(Vec3(top.x, groundY, top.z));
        pillar->localScale = Vec3(PILLAR_WIDTH, height, PILLAR_WIDTH);
        pillar->AddComponent<eng::MeshRenderer>(look.pillar, look.concrete);
    }
}

eng::BezierPath* AddPath(eng::Scene& scene, eng::GameObject& parent, const std::string& name) {
    return scene.CreateObject(name, &parent)->AddComponent<eng::BezierPath>();
}

void AddMarker(eng::Scene& scene, eng::GameObject& track, const Vec3& at) {
    eng::GameObject* marker = scene.CreateObject(G::PERFORM_PATH, &track);
    marker->tag = G::PERFORM_PATH;
    marker->localPosition = at;
    auto* box = marker->AddComponent<eng::BoxCollider>();
    box->SetSize(MARKER_SIZE);
    box->SetTrigger(true);
}

}  // namespace

eng::BezierPath* BuildStuntTrack(eng::Scene& scene, eng::GameObject& parent, const TrackPlan& plan, float rideHeight,
                                 const TrackLook& look) {
    eng::BezierPath* path = AddPath(scene, parent, plan.name);
    path->SetAnchors(plan.ride);
    const std::vector<float> rolls = LevelledRolls(*path, plan);
    path->SetAnchorRolls(rolls);
    eng::GameObject& track = path->Owner();
    AddMarker(scene, track, plan.ride[plan.landing]);
    eng::BezierPath* deckPath = AddPath(scene, track, "deck");
    deckPath->SetAnchors(DeckAnchors(*path, plan, rideHeight));
    deckPath->SetAnchorRolls(std::vector<float>(rolls.begin() + static_cast<long>(plan.deckFrom), rolls.end()));
    deckPath->Owner().AddComponent<eng::MeshRenderer>(eng::RibbonMeshCache::Maker(*deckPath, DECK), look.deck);
    AddPerformOccluders(*deckPath, DECK.width);
    AddPillars(scene, deckPath->Owner(), *deckPath, look, parent.Position().y);
    return path;
}

std::vector<Vec3> Loop(const Vec3& bottom, float radius) {
    std::vector<Vec3> anchors;
    for (int k = 0; k <= 6; ++k) {
        const float a = glm::radians(60.0f * static_cast<float>(k));
        anchors.push_back(bottom + Vec3(0.0f, radius * (1.0f - std::cos(a)), radius * std::sin(a)));
    }
    return anchors;
}

std::vector<Vec3> Carousel(const Vec3& entry, float radius, float rise) {
    std::vector<Vec3> anchors;
    for (int k = 0; k <= 8; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        anchors.push_back(entry + Vec3(radius * (1.0f - std::cos(a)), rise * static_cast<float>(k) / 8.0f,
                                       radius * std::sin(a)));
    }
    return anchors;
}

}  // namespace scenes
