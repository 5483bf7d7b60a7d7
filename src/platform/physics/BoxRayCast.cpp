/*
 * Finds the closest solid box a ray enters. CastRay lets the broadphase pick candidates, and
 * BoxRayCallback filters them, then tests each box, or each child box of a compound, in that box's
 * own frame. The best hit so far lives in `closest` and bounds the later tests, so the order of
 * candidates does not decide which distance wins.
 */
#include "platform/physics/BoxRayCast.h"

#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/CollisionGroups.h"

namespace eng::physics {
namespace {

class BoxRayCallback : public btBroadphaseRayCallback {
public:
    BoxRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* skipped)
        : from_(from), to_(to), skipped_(skipped) {
        // The cached direction data the broadphase's tree walk expects.
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The ray filters as a body would: the object's group must be in MASK_RAY, which drops
        // triggers, and its mask must accept bodies.
        const bool solid =
            (proxy->m_collisionFilterGroup & MASK_RAY) != 0 && (proxy->m_collisionFilterMask & GROUP_BODY) != 0;
        if (solid && object != skipped_) Test(*object);
        return true;
    }

    std::optional<BoxRayHit> closest;

private:
    void Test(const btCollisionObject& object) {
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            TestBox(object, object.getWorldTransform(), *shape, -1);
            return;
        }
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // The child index is kept with the hit because ColliderAt needs it to find the collider
        // inside a body.
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            TestBox(object, object.getWorldTransform() * compound->getChildTransform(i), *compound->getChildShape(i),
                    i);
    }

    void TestBox(const btCollisionObject& object, const btTransform& pose, const btCollisionShape& shape, int child) {
        if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return;
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        const btTransform toLocal = pose.inverse();
        // btRayAabb reads this as the farthest fraction still of interest and overwrites it on a
        // hit. With a hit at 0.4 stored, a box entered at 0.6 is rejected. The pose neither scales
        // nor shears, so local fractions hold in the world too.
        btScalar fraction = closest ? closest->fraction : btScalar(1);
        btVector3 normal(0, 0, 0);
        // A zero normal means the ray started inside the box. Bullet gives the face's inward
        // normal; the hit reports the outward one.
        if (!btRayAabb(toLocal * from_, toLocal * to_, -half, half, fraction, normal) || normal.isZero()) return;
        closest = BoxRayHit{&object, child, fraction, pose.getBasis() * -normal};
    }

    btVector3 from_;
    btVector3 to_;
    const btCollisionObject* skipped_;
};

}  // namespace

std::optional<BoxRayHit> CastRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                                 const btCollisionObject* skipped) {
    // A ray of no length has no direction; normalising it would divide by zero.
    if (from == to) return std::nullopt;
    BoxRayCallback callback(from, to, skipped);
    broadphase.rayTest(from, to, callback);
    return callback.closest;
}

}  // namespace eng::physics
