#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/fx/Material.h"
#include "platform/fx/Mesh.h"

namespace eng {

// Makes a mesh when it is first needed.
using MeshMaker = std::function<MeshHandle()>;

// Draws a mesh with a material at its object's world pose. Copies of the component (through
// Instantiate) share the mesh and the material with the original. A mesh given as a maker is
// made at its first draw, so a run that draws nothing (headless) never makes it.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshHandle meshData, MaterialHandle surface)
        : mesh(std::move(meshData)), material(std::move(surface)) {}
    MeshRenderer(MeshMaker maker, MaterialHandle surface) : meshMaker(std::move(maker)), material(std::move(surface)) {}

    // The mesh to draw: `mesh`, or else the one the maker makes, made once.
    const MeshHandle& DrawnMesh() const {
        if (!mesh && meshMaker) mesh = meshMaker();
        return mesh;
    }

    mutable MeshHandle mesh;
    MeshMaker meshMaker;
    MaterialHandle material;
};

}  // namespace eng
