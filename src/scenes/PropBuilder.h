#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/fx/Material.h"
#include "platform/fx/Mesh.h"
#include "platform/fx/MeshRenderer.h"
#include "scenes/content/ClipLook.h"
#include "scenes/content/PropLook.h"

namespace eng {
class GameObject;
class ParticleSystem;
class TextLabel3D;
}  // namespace eng

namespace scenes {

// Makes scene objects of the looks in a scene file: one material for each of the file's
// material names, and one mesh for every shape of the same kind and size, shared by the
// objects that draw it (so they are drawn as copies of one mesh) and made at its first draw:
// a run that draws nothing (headless) never makes it.
class PropBuilder {
public:
    explicit PropBuilder(const std::vector<content::MaterialLook>& materials);

    eng::MaterialHandle Material(const std::string& name);
    eng::MeshMaker Mesh(const content::ShapeLook& shape);
    // The prop and its children under parent; `lift` goes onto its height.
    eng::GameObject& Build(eng::GameObject& parent, const content::PropLook& prop, float lift = 0.0f);
    void BuildAll(eng::GameObject& parent, const std::vector<content::PropLook>& props, float lift = 0.0f);

private:
    using ShapeKey = std::tuple<content::ShapeKind, float, float, float, float, float, float, int>;

    const std::vector<content::MaterialLook>& looks_;
    std::map<std::string, eng::MaterialHandle> materials_;
    // Each shape's mesh once made, shared with the makers handed out for it.
    std::map<ShapeKey, std::shared_ptr<eng::MeshHandle>> meshes_;
};

eng::AnimationClip ClipOf(const content::ClipLook& look);
void Apply(const content::ParticleLook& look, eng::ParticleSystem& particles);
void Apply(const content::LabelLook& look, eng::TextLabel3D& label);

}  // namespace scenes
