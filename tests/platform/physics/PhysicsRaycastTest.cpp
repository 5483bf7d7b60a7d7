/*
 * Casts rays into small scenes and checks what they hit, how far away, and that the world sees
 * boxes where code has just put them. Most scenes place boxes on the z axis and shoot along it
 * from the origin, so an expected distance is the box's centre minus its half depth. Triggers must
 * not stop a ray, nor must a box that the ray starts in. The tests that move, resize or reparent a
 * box cast again without running a frame, so the change must reach the world by the time of the
 * query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CaseName.h"
#include "platform/physics/PhysicsScenes.h"

namespace physics_test {
namespace {

using eng::Vec3;

// Along +Z from the origin: a trigger at 5, a box at 10, another at 20 (all 2 m cubes).
void BuildRayLane(eng::Scene& scene) {
    AddBox(scene, "Veil", Vec3(0.0f, 0.0f, 5.0f), Vec3(2.0f), true);
    // The near face is at z = 10 - 1 = 9, the distance the tests expect; the box behind it begins
    // at 19.
    AddBox(scene, "Near", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f));
    AddBox(scene, "Far", Vec3(0.0f, 0.0f, 20.0f), Vec3(2.0f));
}

TEST(PhysicsRaycast, HitsTheFirstBoxThroughATrigger) {
    TestWorld world(BuildRayLane);
    // The direction has length 2 on purpose: the distance must come back as 9 m, not as 4.5
    // multiples of the direction.
    const auto hit = world.physics.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &world.Object("Near"));
    EXPECT_EQ(hit->collider, world.Object("Near").GetComponent<eng::BoxCollider>());
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0.0f, 0.0f, 9.0f)), 0.0f, 1e-4f);
    // The normal points back towards the origin of the ray, out of the face that was hit.
    EXPECT_NEAR(glm::length(hit->normal - Vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-5f);
}

struct MissCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
};

class PhysicsRaycastMiss : public testing::TestWithParam<MissCase> {};

TEST_P(PhysicsRaycastMiss, FindsNothing) {
    TestWorld world(BuildRayLane);
    const MissCase& c = GetParam();
    EXPECT_FALSE(world.physics.Raycast(c.origin, c.direction, c.maxDistance).has_value()) << c.name;
}

// The first ray ends 0.1 m before the face at 9 although it runs right through the trigger, so a
// trigger must not count there either. At x = 3 the ray passes 2 m beside the boxes, whose sides
// are at x = 1. The last two cases are degenerate input that must give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRaycastMiss,
    testing::Values(MissCase{"short of the box", Vec3(0.0f), Vec3(0, 0, 1), 8.9f},
                    MissCase{"pointing away", Vec3(0.0f), Vec3(0, 0, -1), eng::PhysicsWorld::UNLIMITED},
                    MissCase{"beside the lane", Vec3(3.0f, 0.0f, 0.0f), Vec3(0, 0, 1), eng::PhysicsWorld::UNLIMITED},
                    MissCase{"no direction", Vec3(0.0f), Vec3(0.0f), eng::PhysicsWorld::UNLIMITED},
                    MissCase{"no length", Vec3(0.0f), Vec3(0, 0, 1), 0.0f}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST(PhysicsRaycast, StartingInsideABoxSeesThroughIt) {
    TestWorld world(BuildRayLane);
    // The origin is the centre of the near box, so the first face the ray meets from outside
    // belongs to the box at z = 20.
    const auto hit = world.physics.Raycast(Vec3(0.0f, 0.0f, 10.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &world.Object("Far"));
}

TEST(PhysicsRaycast, HitsARotatedBoxOnItsFace) {
    TestWorld world([](eng::Scene& scene) {
        eng::GameObject& box = AddBox(scene, "Tilted", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f))->Owner();
        box.localRotation = eng::Euler(0.0f, 45.0f, 0.0f);
    });
    const auto hit = world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    // Turned by 45°, the 2 m box points a vertical edge at the ray. That edge lies half a
    // diagonal, sqrt(2), before the centre, so the ray travels about 8.586 m.
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-4f);
}

TEST(PhysicsRaycast, NamesTheChildColliderOfABodyThatWasHit) {
    TestWorld world([](eng::Scene& scene) {
        eng::GameObject* body = scene.CreateObject("Body");
        body->localPosition.z = 10.0f;
        body->AddComponent<eng::RigidBody>()->SetUseGravity(false);
        body->AddComponent<eng::BoxCollider>();
        // The roof has no body of its own and belongs to its parent's. The hit must still name the
        // object that owns the collider, which is why the two rays 3 m apart in height expect
        // different objects.
        eng::GameObject* roof = body->CreateChild("Roof");
        roof->localPosition.y = 3.0f;
        roof->AddComponent<eng::BoxCollider>();
    });
    const auto roofHit = world.physics.Raycast(Vec3(0.0f, 3.0f, 0.0f), Vec3(0, 0, 1));
    const auto bodyHit = world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(roofHit && bodyHit);
    EXPECT_EQ(roofHit->object, &world.Object("Roof"));
    EXPECT_EQ(bodyHit->object, &world.Object("Body"));
}

TEST(PhysicsRaycast, SeesBoxesMovedAndResizedByCode) {
    TestWorld world(BuildRayLane);
    world.Object("Near").localPosition.z = 15.0f;
    // The box now has its centre at 15 and a half depth of 1, hence 14.
    EXPECT_NEAR(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1))->distance, 14.0f, 1e-4f);
    world.Get<eng::BoxCollider>("Near").SetSize(Vec3(4.0f));
    // Size 4 makes the half depth 2, hence 13.
    EXPECT_NEAR(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1))->distance, 13.0f, 1e-4f);
    world.Object("Near").localScale = Vec3(2.0f);
    // Scale multiplies size: 4 * 2 = 8 m deep, so the face is at 15 - 4 = 11.
    EXPECT_NEAR(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1))->distance, 11.0f, 1e-4f);
}

struct CarriedChange {
    const char* name;
    std::function<void(TestWorld& world)> apply;
    float distance;  // m along +Z from the origin to the box afterwards
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name;
// without it the struct would be shown as raw bytes.
void PrintTo(const CarriedChange& change, std::ostream* out) { *out << change.name; }

class PhysicsCarriedBox : public testing::TestWithParam<CarriedChange> {};

// A static 2 m box at z = 10 under "Holder", and an empty "Elsewhere" at z = 20: whatever
// moves the box's object through its parents moves the box before the next ray.
TEST_P(PhysicsCarriedBox, FollowsItsParents) {
    TestWorld world([](eng::Scene& scene) {
        eng::GameObject* holder = scene.CreateObject("Holder");
        holder->localPosition.z = 10.0f;
        holder->CreateChild("Box")->AddComponent<eng::BoxCollider>()->SetSize(Vec3(2.0f));
        scene.CreateObject("Elsewhere")->localPosition.z = 20.0f;
    });
    // This ray makes the world place the box before the change, so a pose remembered from here
    // would show up below as a distance of 9.
    ASSERT_NEAR(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1))->distance, 9.0f, 1e-4f);
    GetParam().apply(world);
    const auto hit = world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1));
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, GetParam().distance, 1e-4f);
}

// Scaling the parent by 2 makes the box 4 m deep, so its face is at 10 - 2 = 8. Passing false to
// SetParent keeps the local pose, so the box moves to its new parent at z = 20 and the face to 19;
// keeping the world pose would leave it at 9.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsCarriedBox,
    testing::Values(
        CarriedChange{"ParentMoved", [](TestWorld& w) { w.Object("Holder").localPosition.z = 15.0f; }, 14.0f},
        CarriedChange{"ParentScaled", [](TestWorld& w) { w.Object("Holder").localScale = Vec3(2.0f); }, 8.0f},
        // The near face, turned 30°, meets the ray 1 / cos 30° before the centre.
        CarriedChange{"ParentTurned", [](TestWorld& w) { w.Object("Holder").localRotation = eng::Euler(0, 30, 0); },
                      10.0f - 2.0f / std::sqrt(3.0f)},
        CarriedChange{"Reparented", [](TestWorld& w) { w.Object("Box").SetParent(&w.Object("Elsewhere"), false); },
                      19.0f}),
    [](const testing::TestParamInfo<CarriedChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
