#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/fx/Material.h"
#include "platform/fx/Mesh.h"
#include "platform/fx/MeshRenderer.h"

namespace scenes {

// A flat-coloured material of its own.
eng::MaterialHandle Paint(const std::string& name, const eng::Vec4& color);
// A child object that draws the mesh with the material at a local position.
eng::GameObject* AddShape(eng::GameObject& parent, const std::string& name, eng::Mesh mesh,
                          const eng::MaterialHandle& material, const eng::Vec3& localPosition);
// The same with a mesh made at its first draw: a run that draws nothing never makes it.
eng::GameObject* AddShape(eng::GameObject& parent, const std::string& name, eng::MeshMaker mesh,
                          const eng::MaterialHandle& material, const eng::Vec3& localPosition);

}  // namespace scenes
