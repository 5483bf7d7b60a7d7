#pragma once
#include "platform/physics/Collider.h"

namespace eng {

// A box collider: centre and size in the object's local space, scaled by the object's scale.
class BoxCollider : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(const Vec3& center);
    Vec3 Size() const { return size_; }
    void SetSize(const Vec3& size);

    ColliderShape Shape() const override { return {center_, size_}; }

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace eng
