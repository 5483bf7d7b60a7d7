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
std::vector<float> BankRolls(const TrackPlan& plan, const content::TrackStyle& style) {
    std::vector<float> rolls(plan.ride.size(), 0.0f);
    for (size_t i = 1; i + 1 < plan.ride.size(); ++i) {
        if (InLoop(plan, i)) continue;
        const float turn = SignedTurn(plan.ride[i] - plan.ride[i - 1], plan.ride[i + 1] - plan.ride[i]);
        rolls[i] = std::clamp(turn * style.bankPerTurn, -style.maxBank, style.maxBank);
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
std::vector<float> LevelledRolls(eng::BezierPath& path, const TrackPlan& plan, const content::TrackStyle& style) {
    std::vector<float> rolls = BankRolls(plan, style);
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
    const content::TrackStyle& style = look.style;
    for (float d = style.pillarSpacing * 0.5f; d < deckPath.Length(); d += style.pillarSpacing) {
        const Vec3 top = deckPath.PointAtDistance(d, eng::EndOfPath::Stop);
        const Vec3 up = deckPath.RotationAtDistance(d, eng::EndOfPath::Stop) * UP;
        const float height = top.y - groundY - style.pillarClearance;
        if (height < style.pillarFromHeight || up.y < style.upright) continue;
        eng::GameObject* pillar = scene.CreateObject("pillar", &deck);
        pillar->SetPosition(Vec3(top.x, groundY, top.z));
        pillar->localScale = Vec3(style.pillarWidth, height, style.pillarWidth);
        pillar->AddComponent<eng::MeshRenderer>(look.pillar, look.concrete);
    }
}

eng::BezierPath* AddPath(eng::Scene& scene, eng::GameObject& parent, const std::string& name) {
    return scene.CreateObject(name, &parent)->AddComponent<eng::BezierPath>();
}

void AddMarker(eng::Scene& scene, eng::GameObject& track, const Vec3& at, const Vec3& size) {
    eng::GameObject* marker = scene.CreateObject(G::PERFORM_PATH, &track);
    marker->tag = G::PERFORM_PATH;
    marker->localPosition = at;
    auto* box = marker->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

}  // namespace

eng::BezierPath* BuildStuntTrack(eng::Scene& scene, eng::GameObject& parent, const TrackPlan& plan, float rideHeight,
                                 const TrackLook& look) {
    eng::BezierPath* path = AddPath(scene, parent, plan.name);
    path->SetAnchors(plan.ride);
    const std::vector<float> rolls = LevelledRolls(*path, plan, look.style);
    path->SetAnchorRolls(rolls);
    eng::GameObject& track = path->Owner();
    AddMarker(scene, track, plan.ride[plan.landing], look.style.markerSize);
    eng::BezierPath* deckPath = AddPath(scene, track, "deck");
    deckPath->SetAnchors(DeckAnchors(*path, plan, rideHeight));
    deckPath->SetAnchorRolls(std::vector<float>(rolls.begin() + static_cast<long>(plan.deckFrom), rolls.end()));
    const eng::RibbonShape deck{look.style.deckWidth, look.style.railHeight, look.style.repeat};
    deckPath->Owner().AddComponent<eng::MeshRenderer>(eng::RibbonMeshCache::Maker(*deckPath, deck), look.deck);
    AddPerformOccluders(*deckPath, deck.width);
    AddPillars(scene, deckPath->Owner(), *deckPath, look, parent.Position().y);
    return path;
}

}  // namespace scenes
