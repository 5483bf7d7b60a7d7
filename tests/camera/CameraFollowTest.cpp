/*
 * Checks the camera rig around the car: how it is built and follows, when the car's body jitters,
 * and when the track in front of the car turns see-through. The tests set the phase or move
 * objects, step frames, then read the resulting poses or the material's alpha. The fade test puts
 * a box between camera and car, so its outcome depends on the box's tag and the phase.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CameraRigWorld.h"
#include "flow/Names.h"
#include "platform/fx/Material.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlaySceneCamera.h"

namespace {

using eng::Vec3;

class CameraFollowTest : public CameraRigWorld {
protected:
    float Alpha() const { return camera->material->GetFloat(eng::Material::ALPHA, -1.0f); }
    // A solid box halfway between the camera and the car.
    eng::GameObject* Wall(const std::string& tag) {
        eng::GameObject* wall = engine.ActiveScene().CreateObject("wall");
        wall->tag = tag;
        // The midpoint is taken once, so the box blocks the view only as long as the camera and
        // the car stay where they are.
        wall->SetPosition((Camera().Position() + car->Position()) * 0.5f);
        wall->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.5f));
        return wall;
    }
};

TEST_F(CameraFollowTest, TheRigIsBuiltAroundTheCarAndItsCameraIsTheMainOne) {
    EXPECT_EQ(eng::Camera::Main(), camera->cameraMain.get());
    EXPECT_EQ(Camera().tag, "MainCamera");
    EXPECT_EQ(Rig().localRotation, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The rig is not rotated, so a plain difference of world positions is also the car's place in
    // the rig's own space.
    ExpectNear(car->Position() - Rig().Position(), scenes::CAR_IN_RIG);
    EXPECT_EQ(camera->player.get(), car);
    EXPECT_EQ(camera->carSpace.get(), pivot);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(CameraFollowTest, EverySetPiecePoseLooksAtTheCar) {
    const Vec3 aim = car->Position();
    // Each pair is a position in the rig and its angles in degrees, for the rest, launch, side,
    // perform and final views in turn.
    for (const auto& [position, angles] : {std::pair{Vec3(8.44f, 1.39f, 7.61f), Vec3(2.78f, -111.0f, 0.0f)},
                                           std::pair{Vec3(7.2f, 1.0f, 2.8f), Vec3(6.0f, -80.0f, -2.6f)},
                                           std::pair{Vec3(3.7f, 3.21f, -6.4f), Vec3(11.0f, -20.0f, 2.0f)},
                                           std::pair{Vec3(14.7f, 8.4f, -2.7f), Vec3(24.0f, -65.1f, 4.8f)},
                                           std::pair{Vec3(3.34f, 10.0f, -17.38f), Vec3(25.67f, -11.5f, 0.0f)}}) {
        const Vec3 from = Rig().TransformPoint(position);
        // Turning +z by the angles gives the world view direction only because the rig has no
        // rotation. The dot product must then exceed cos 6 degrees, about 0.9945.
        const Vec3 view = eng::Euler(angles) * Vec3(0.0f, 0.0f, 1.0f);
        // Within 6 degrees of the line to the car.
        EXPECT_GT(glm::dot(view, glm::normalize(aim - from)), std::cos(glm::radians(6.0f))) << position.x;
    }
}

TEST_F(CameraFollowTest, TheRigFollowsByPositionKeepingItsOffsetAfterThePlayerIsSwapped) {
    const Vec3 offset = camera->distance;
    car->localPosition += Vec3(1.0f, 0.0f, 30.0f);
    Frames(1);
    ExpectNear(car->Position() - Rig().Position(), offset);
    camera->player = pivot;
    // The pivot is a child of the car, so it now lies 5 units ahead of it, and the rig must move
    // on by the same 5 units to keep the old offset.
    pivot->localPosition = Vec3(0.0f, 0.0f, 5.0f);
    Frames(1);
    ExpectNear(pivot->Position() - Rig().Position(), offset);
    EXPECT_EQ(Rig().localRotation, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Up to 0.05 either way on each axis, spread over the whole range, and never forward.
TEST_F(CameraFollowTest, InPerformTheCarBodyJittersSidewaysAndUpOnly) {
    Phase(GamePhase::Perform);
    Vec3 low(0.0f), high(0.0f);
    // With an even spread, 1 value in 20 falls within 0.005 of a given end, so 600 frames all but
    // surely reach both ends on each axis.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const Vec3 p = pivot->localPosition;
        ASSERT_LE(std::fabs(p.x), 0.05f);
        ASSERT_LE(std::fabs(p.y), 0.05f);
        ASSERT_EQ(p.z, 0.0f);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_LT(low.x, -0.045f);
    EXPECT_LT(low.y, -0.045f);
    EXPECT_GT(high.x, 0.045f);
    EXPECT_GT(high.y, 0.045f);
}

TEST_F(CameraFollowTest, OutsidePerformTheCarBodyStaysPut) {
    for (GamePhase phase : {GamePhase::Prepare, GamePhase::Start, GamePhase::Play, GamePhase::Finish}) {
        Phase(phase);
        Frames(5);
        EXPECT_EQ(pivot->localPosition, Vec3(0.0f));
    }
}

TEST_F(CameraFollowTest, ThePerformTrackFadesOnlyWhileItHidesTheCarInPerform) {
    camera->isShaking = false;  // the camera stays where it is in Play
    eng::GameObject* track = Wall(G::PERFORM_PATH);
    // The box is already in the way during Play, so an alpha of 1 here shows that the phase holds
    // the fade back.
    Phase(GamePhase::Play);
    Frames(2);
    EXPECT_EQ(Alpha(), 1.0f);
    Phase(GamePhase::Perform);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.1f);
    // Nothing in the way but the sky: the last value stays.
    track->SetActive(false);
    car->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0.1f);
    // Anything else in the way brings the track back.
    Wall("Untagged");
    // The car is still switched off, but Wall needs only its position, so the new box stands on
    // the same line as the track did.
    Frames(1);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(CameraFollowTest, OccludersLieAlongAPerformPathTaggedForTheFade) {
    eng::GameObject* object = engine.ActiveScene().CreateObject("perform");
    auto* path = object->AddComponent<eng::BezierPath>();
    path->SetAnchors({Vec3(0.0f, 2.0f, 0.0f), Vec3(0.0f, 2.0f, 10.0f)});
    // The path is 10 units long and the last argument is 4, so three equal boxes of 3.33 come out,
    // the fewest that keep each within 4.
    scenes::AddPerformOccluders(*path, 6.0f, 0.2f, 4.0f);
    ASSERT_EQ(object->ChildCount(), 3u);
    for (const auto& box : object->Children()) {
        EXPECT_EQ(box->tag, G::PERFORM_PATH);
        // The centre lies half the 0.2 thickness below the path at y = 2, which puts the top face
        // level with the path.
        EXPECT_NEAR(box->Position().y, 1.9f, 1e-4f);
        auto* collider = box->GetComponent<eng::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->IsTrigger());
        ExpectNear(collider->Size(), Vec3(6.0f, 0.2f, 10.0f / 3.0f));
    }
    // No frame runs between adding the boxes and casting the ray, so they must be open to queries
    // at once.
    const auto hit = eng::Physics::Raycast(Vec3(0.0f, 10.0f, 5.0f), Vec3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag, G::PERFORM_PATH);
}

}  // namespace
