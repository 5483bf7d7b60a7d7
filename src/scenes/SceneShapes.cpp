/*
 * Makes coloured materials and hangs mesh-drawing child objects under a parent. The two AddShape
 * overloads differ only in whether the mesh is finished or still to be made.
 */
#include "scenes/SceneShapes.h"

#include <memory>

namespace scenes {

eng::MaterialHandle Paint(const std::string& name, const eng::Vec4& color) {
    return std::make_shared<eng::Material>(name, color);
}

eng::GameObject* AddShape(eng::GameObject& parent, const std::string& name, eng::Mesh mesh,
                          const eng::MaterialHandle& material, const eng::Vec3& localPosition) {
    eng::GameObject* shape = parent.CreateChild(name);
    shape->localPosition = localPosition;
    // The finished mesh is moved into a shared, read-only object, so each call draws a mesh of its
    // own.
    shape->AddComponent<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(std::move(mesh)), material);
    return shape;
}

eng::GameObject* AddShape(eng::GameObject& parent, const std::string& name, eng::MeshMaker mesh,
                          const eng::MaterialHandle& material, const eng::Vec3& localPosition) {
    eng::GameObject* shape = parent.CreateChild(name);
    shape->localPosition = localPosition;
    shape->AddComponent<eng::MeshRenderer>(std::move(mesh), material);
    return shape;
}

}  // namespace scenes
