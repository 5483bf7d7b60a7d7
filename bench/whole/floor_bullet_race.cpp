// Floor of a headless race: Bullet alone, with nothing of the game, stepping the world the play
// scene gives it the way our physics world steps it: a 1,200 kg car on four ray-cast wheels at
// full throttle down a flat strip among static boxes, one step of exactly 0.02 s at a time
// (no sub-steps, no forced refresh of static boxes; moving boxes refreshed before each step as
// the wheels need), the car's suspension tuned before each step.
//   floor_bullet_race [STEPS [BOXES]]   defaults: 1274 steps, 338 boxes: the physics steps of a
//   level-1 race of the perfect player (seed 7, the play scene's first frame to the next
//   level's), and the static objects its world holds beside the car
// With 0 steps it is the floor of a headless start: the process, Bullet's libraries, the world.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr float STEP = 0.02f;            // s
constexpr float STRIP_LENGTH = 1200.0f;  // m
constexpr float MASS = 1200.0f;          // kg
constexpr float WHEEL_RADIUS = 0.35f;    // m
constexpr float SUSPENSION = 0.3f;       // m of travel
constexpr float SPRING = 35000.0f;       // N/m per wheel
constexpr float DAMPER = 4500.0f;        // N·s/m per wheel
constexpr float ENGINE_FORCE = 2500.0f;  // N per wheel
constexpr float TOP_SPEED = 40.0f;       // m/s, where the drive is cut as a gear's top speed cuts it
constexpr float DRAG = 0.02f;            // per second

struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;

    ~World() {
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }

    void AddStatic(const btVector3& halfExtents, const btVector3& at) {
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics.push_back(std::move(object));
    }
};

// Boxes in two rows beside the strip and over it, like the strip's lamps, boards and gates.
void AddBoxes(World& w, int count) {
    w.AddStatic(btVector3(20.0f, 0.5f, 0.5f * STRIP_LENGTH + 50.0f), btVector3(0.0f, -0.5f, 0.5f * STRIP_LENGTH));
    for (int i = 1; i < count; ++i) {
        const float z = STRIP_LENGTH * static_cast<float>(i) / static_cast<float>(count);
        const float x = (i % 3 == 0) ? 0.0f : (i % 3 == 1 ? -15.0f : 15.0f);
        const float y = (i % 3 == 0) ? 7.0f : 1.5f;
        w.AddStatic(btVector3(0.5f, 1.5f, 0.5f), btVector3(x, y, z));
    }
}

// The wheels' rays meet any solid collision object but the car's own, as ours do (Bullet's
// default caster meets rigid bodies only).
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(btDynamicsWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct NotTheCar : btCollisionWorld::ClosestRayResultCallback {
            NotTheCar(const btVector3& a, const btVector3& b, const btCollisionObject& car)
                : ClosestRayResultCallback(a, b), car_(car) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return proxy->m_clientObject != &car_ && ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject& car_;
        } hit(from, to, chassis_);
        world_.rayTest(from, to, hit);
        if (!hit.hasHit()) return nullptr;
        result.m_hitPointInWorld = hit.m_hitPointWorld;
        result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
        result.m_distFraction = hit.m_closestHitFraction;
        return const_cast<btCollisionObject*>(hit.m_collisionObject);
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : 1274;
    const int boxes = argc > 2 ? std::atoi(argv[2]) : 338;
    World w;
    w.world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    w.world.setForceUpdateAllAabbs(false);
    AddBoxes(w, boxes);

    btBoxShape chassisBox(btVector3(0.9f, 0.4f, 2.1f));
    btCompoundShape chassisShape(false);
    chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.1f, 0.0f)), &chassisBox);
    btVector3 inertia;
    chassisShape.calculateLocalInertia(MASS, inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.6f, 0.0f)));
    btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(MASS, &motion, &chassisShape, inertia));
    chassis.setDamping(DRAG * STEP, 0.0f);
    chassis.setActivationState(DISABLE_DEACTIVATION);
    w.world.addRigidBody(&chassis);

    WheelRays raycaster(w.world, chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
    vehicle.setCoordinateSystem(0, 1, 2);
    for (float x : {-0.8f, 0.8f})
        for (float z : {1.3f, -1.3f})
            vehicle.addWheel(btVector3(x, 0.0f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), SUSPENSION, WHEEL_RADIUS,
                             tuning, false);

    for (long i = 0; i < steps; ++i) {
        for (int k = 0; k < vehicle.getNumWheels(); ++k) {
            btWheelInfo& info = vehicle.getWheelInfo(k);
            info.m_suspensionStiffness = SPRING / MASS;
            info.m_wheelsDampingCompression = DAMPER / MASS;
            info.m_wheelsDampingRelaxation = DAMPER / MASS;
            info.m_maxSuspensionTravelCm = SUSPENSION * 100.0f;
            info.m_frictionSlip = 3.0f;
            info.m_maxSuspensionForce = 1e6f;
            info.m_engineForce = chassis.getLinearVelocity().z() < TOP_SPEED ? ENGINE_FORCE : 0.0f;
        }
        w.world.updateAabbs();
        vehicle.updateVehicle(STEP);
        w.world.stepSimulation(STEP, 0, STEP);
        // Back to the start line at the strip's end, and onto its middle if it has drifted off.
        const btVector3 at = chassis.getWorldTransform().getOrigin();
        if (at.z() > STRIP_LENGTH || std::fabs(at.x()) > 4.0f) {
            chassis.setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.6f, at.z() > STRIP_LENGTH ? 0.0f : at.z())));
            chassis.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            chassis.setLinearVelocity(btVector3(0.0f, 0.0f, chassis.getLinearVelocity().z()));
        }
    }
    w.world.removeRigidBody(&chassis);
    std::printf("%.3f\n", static_cast<double>(chassis.getWorldTransform().getOrigin().z()));
    return 0;
}
