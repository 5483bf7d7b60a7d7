#pragma once
#include "platform/core/Component.h"
#include "platform/fx/Material.h"
#include "platform/fx/Mesh.h"

namespace eng {

// Draws a mesh with a material at its object's world pose. Copies of the component (through
// Instantiate) share the mesh and the material with the original.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshHandle meshData, MaterialHandle surface)
        : mesh(std::move(meshData)), material(std::move(surface)) {}

    MeshHandle mesh;
    MaterialHandle material;
};

}  // namespace eng
