/*
 * Turns content descriptions into scene objects with meshes, materials, labels and particles.
 * Build makes one object and hands its children to BuildAll, which calls Build for each, so a
 * whole prop tree comes from one call. Both draw on two caches in the builder, materials by name
 * and meshes by shape, so equal looks made through one builder share their resources. ClipOf and
 * the Apply functions keep no state and copy content settings into engine types.
 */
#include "scenes/PropBuilder.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TextLabel3D.h"

namespace scenes {
namespace {

using content::ShapeKind;

// Not every field counts for every kind: only Box uses the centre and only Plane the subdivisions.
// Cylinder and Plane read just size.x and size.y, so a plane's second side comes from y, not z.
eng::Mesh MeshOf(const content::ShapeLook& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return eng::MeshBuilder::Box(shape.size, shape.centre);
        case ShapeKind::Wedge: return eng::MeshBuilder::Wedge(shape.size);
        case ShapeKind::Cylinder: return eng::MeshBuilder::Cylinder(shape.size.x, shape.size.y);
        case ShapeKind::Plane: return eng::MeshBuilder::Plane(eng::Vec2(shape.size), shape.subdivisions);
        case ShapeKind::None: break;
    }
    return {};
}

eng::AnimatedProperty PropertyOf(content::ClipProperty property) {
    switch (property) {
        case content::ClipProperty::Position: return eng::AnimatedProperty::LocalPosition;
        case content::ClipProperty::Rotation: return eng::AnimatedProperty::LocalRotation;
        case content::ClipProperty::Scale: return eng::AnimatedProperty::LocalScale;
    }
    return eng::AnimatedProperty::LocalPosition;
}

}  // namespace

PropBuilder::PropBuilder(const std::vector<content::MaterialLook>& materials) : looks_(materials) {}

// Repeated calls return the same handle, so recolouring it changes every object that uses it. A
// name missing from the looks gives a plain white material, which is cached too; among looks with
// the same name the first wins.
eng::MaterialHandle PropBuilder::Material(const std::string& name) {
    if (const auto made = materials_.find(name); made != materials_.end()) return made->second;
    const auto look = std::find_if(looks_.begin(), looks_.end(), [&](const auto& m) { return m.name == name; });
    auto material = std::make_shared<eng::Material>(name, eng::Vec4(1.0f));
    if (look != looks_.end()) {
        material->color = look->colour;
        material->emission = look->glow;
    }
    return materials_[name] = material;
}

eng::MeshMaker PropBuilder::Mesh(const content::ShapeLook& shape) {
    // The key holds every field MeshOf reads and leaves out the material, so one shape in two
    // colours shares a mesh. A new field that affects the mesh must be added here, or different
    // shapes would get the same one.
    const ShapeKey key{shape.kind,     shape.size.x,   shape.size.y,   shape.size.z,
                       shape.centre.x, shape.centre.y, shape.centre.z, shape.subdivisions};
    std::shared_ptr<eng::MeshHandle>& made = meshes_[key];
    if (!made) made = std::make_shared<eng::MeshHandle>();
    // The maker copies the shape and shares ownership of the cache slot, so it still works after
    // the builder is gone. Whichever maker for this shape runs first fills the slot, and later
    // calls return that mesh.
    return [made, form = content::ShapeLook{shape.kind, shape.size, shape.centre, shape.subdivisions, {}}] {
        if (!*made) *made = std::make_shared<const eng::Mesh>(MeshOf(form));
        return *made;
    };
}

// `lift` raises this object only. It isn't passed on to the children, whose places are relative to
// this object and so rise with it already.
eng::GameObject& PropBuilder::Build(eng::GameObject& parent, const content::PropLook& prop, float lift) {
    eng::GameObject& object = *parent.CreateChild(prop.name);
    object.localPosition = eng::Vec3(prop.at.x, lift + prop.at.y, prop.at.z);
    if (prop.turned) object.localRotation = eng::Euler(prop.turn);
    if (prop.shape.kind != ShapeKind::None)
        object.AddComponent<eng::MeshRenderer>(Mesh(prop.shape), Material(prop.shape.material));
    if (prop.labelled) Apply(prop.label, *object.AddComponent<eng::TextLabel3D>());
    if (prop.emits) Apply(prop.particles, *object.AddComponent<eng::ParticleSystem>());
    BuildAll(object, prop.children);
    if (!prop.active) object.SetActive(false);
    return object;
}

void PropBuilder::BuildAll(eng::GameObject& parent, const std::vector<content::PropLook>& props, float lift) {
    for (const content::PropLook& prop : props) Build(parent, prop, lift);
}

eng::AnimationClip ClipOf(const content::ClipLook& look) {
    eng::AnimationClip clip{look.name, look.loop, look.next, {}};
    for (const content::ClipTrackLook& track : look.tracks) {
        std::vector<eng::Keyframe> keys;
        for (const content::ClipKey& key : track.keys) keys.emplace_back(key.time, key.value);
        clip.tracks.push_back({"", PropertyOf(track.property), std::move(keys)});
    }
    return clip;
}

void Apply(const content::ParticleLook& look, eng::ParticleSystem& particles) {
    particles.duration = look.duration;
    particles.looping = look.looping;
    particles.startSpeed = look.speed;
    particles.startColor = look.colour;
    particles.startSize = look.size;
    particles.startLifetime = look.lifetime;
    particles.emissionRate = look.rate;
    // Cleared first so that applying a look again replaces the burst instead of adding a second. A
    // burst of zero leaves none; otherwise one goes off at time 0.
    particles.bursts.clear();
    if (look.burst > 0) particles.bursts.push_back({0.0f, look.burst});
    particles.gravityModifier = look.gravity;
    particles.coneAngle = look.cone;
    particles.shapeRadius = look.radius;
    particles.maxParticles = look.maxParticles;
}

void Apply(const content::LabelLook& look, eng::TextLabel3D& label) {
    label.text = look.text;
    label.color = look.colour;
    label.size = look.size;
    label.facing = look.facing == content::LabelFacingLook::Fixed ? eng::LabelFacing::Fixed : eng::LabelFacing::Camera;
}

}  // namespace scenes
