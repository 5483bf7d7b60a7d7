#pragma once
#include <string>
#include <vector>

#include "platform/fx/Material.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/math/Math.h"
#include "scenes/content/StuntsContent.h"

namespace eng {
class BezierPath;
class GameObject;
class Scene;
}  // namespace eng

namespace scenes {

// A perform track of the stunt stretch. `ride` is the line its car's origin rides, as anchors
// in the frame of the track's parent; the deck shows from anchor `deckFrom` on; the jump path
// lands at anchor `landing`, where the track's "perform_path" marker stands; the anchors in
// `loop` run round a loop and take no bank.
struct TrackPlan {
    std::string name;
    std::vector<eng::Vec3> ride;
    size_t deckFrom = 0;
    size_t landing = 0;
    std::vector<size_t> loop;
};

struct TrackLook {
    eng::MaterialHandle deck;  // one for every track: the camera fades it while it hides the car
    eng::MaterialHandle concrete;
    eng::MeshMaker pillar;  // a unit box standing on its base, scaled to each pillar
    const content::TrackStyle& style;
};

// The track as a child of `parent` named after it: its path (the one the car follows), banked
// into its turns against the true level; its trigger marker; and its "deck" child with the
// deck's own path rideHeight under the ride line, the railed deck mesh, the camera's solid
// boxes and the pillars down to the ground.
eng::BezierPath* BuildStuntTrack(eng::Scene& scene, eng::GameObject& parent, const TrackPlan& plan, float rideHeight,
                                 const TrackLook& look);

}  // namespace scenes
