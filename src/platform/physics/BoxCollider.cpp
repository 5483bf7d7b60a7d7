/*
 * Stores a box's centre and non-negative size, signalling ShapeChanged after each set.
 */
#include "platform/physics/BoxCollider.h"

namespace eng {

void BoxCollider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

}  // namespace eng
