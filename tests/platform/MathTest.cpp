/*
 * Checks the platform's vector and quaternion math on turns whose results can be worked out by
 * hand, with angles in degrees. The tests build a rotation, mostly through Euler, then either turn
 * a vector with it or measure the angle left between it and the expected rotation. Quaternions are
 * compared by that angle because q and -q are the same turn; only the bit-for-bit test compares
 * raw components. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/math/Math.h"

using eng::Euler;
using eng::EulerAngles;
using eng::Quat;
using eng::Vec3;

namespace {

// Absorbs float rounding: the cosine of 90 degrees, for example, comes out near 1e-8 instead of
// exactly 0.
constexpr float TOLERANCE = 1e-4f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = TOLERANCE) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation whatever the sign of the quaternion.
void ExpectSameRotation(const Quat& a, const Quat& b) { EXPECT_NEAR(eng::Angle(a, b), 0.0f, 0.01f); }

struct TurnCase {
    const char* name;
    Vec3 euler;
    Vec3 from;
    Vec3 to;
};

class EulerTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurnTest, TurnsAVectorInTheLeftHandedConvention) {
    const TurnCase& c = GetParam();
    ExpectNear(Euler(c.euler) * c.from, c.to);
}

// The last two cases pin the order z, then x, then y. In x_first_then_y, (0,1,0) is pitched to
// (0,0,1) and then yawed to (1,0,0). In z_first_then_y, (1,0,0) is rolled to (0,1,0), which the
// yaw leaves alone; yaw first would give (0,0,-1).
INSTANTIATE_TEST_SUITE_P(KnownTurns, EulerTurnTest,
                         ::testing::Values(TurnCase{"yaw_right", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           TurnCase{"pitch_nose_down", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                           TurnCase{"roll", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           TurnCase{"x_first_then_y", {90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
                                           TurnCase{"z_first_then_y", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MathTest, EulerAnglesReadBackWhatEulerMade) {
    // Every x here is within 90 degrees of level (350 is -10), where one triple describes a turn.
    // Past that, (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation, so the triple
    // need not read back.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(0, 0, 0), Vec3(350, 200, 5), Vec3(45, 300, 270)})
        ExpectNear(EulerAngles(Euler(angles)), angles, 1e-3f);
}

// Poses laid and traced by Euler angles stay as they were: Euler is the product of the three
// axis turns, bit for bit, however it is worked out.
TEST(MathTest, EulerIsTheProductOfItsThreeAxisTurnsBitForBit) {
    // Comparing the raw bits tells -0.0 from 0.0, which == would take as equal. The copy reads 16
    // bytes, so Quat has to hold its four floats without padding.
    const auto bits = [](const Quat& q) {
        std::array<uint32_t, 4> out{};
        std::memcpy(out.data(), &q, sizeof out);
        return out;
    };
    std::vector<float> angles = {0.0f, -0.0f, 90.0f, -90.0f, 180.0f, 360.0f, 1e-7f, -1e-30f, 12345.6f};
    // Covers about two full turns each way, in steps that do not fall on round angles.
    for (float a = -725.0f; a < 725.0f; a += 13.7f) angles.push_back(a);
    for (const float x : angles) {
        for (const float y : {0.0f, -0.0f, 33.3f, -181.0f, 90.0f}) {
            for (const float z : {0.0f, -0.0f, 5.5f, -270.0f}) {
                // The rightmost factor acts first: z, then x, then y. The grouping (y * x) * z
                // matters as well, since float products rounded in another order can differ in the
                // last bit.
                const Quat product = eng::AngleAxis(y, Vec3(0, 1, 0)) * eng::AngleAxis(x, Vec3(1, 0, 0)) *
                                     eng::AngleAxis(z, Vec3(0, 0, 1));
                ASSERT_EQ(bits(Euler(x, y, z)), bits(product)) << x << " " << y << " " << z;
            }
        }
    }
}

TEST(MathTest, EulerAnglesAreInZeroTo360) {
    ExpectNear(EulerAngles(Euler(-10, -20, -30)), Vec3(350, 340, 330), 1e-3f);
    // At a pitch of 90 the y and z turns share one axis, so only their combination is fixed. The
    // test therefore checks x and the whole rotation, not y and z one by one.
    const Vec3 locked = EulerAngles(Euler(90, 30, 0));
    EXPECT_NEAR(locked.x, 90.0f, 0.05f);
    ExpectSameRotation(Euler(locked), Euler(90, 30, 0));
}

TEST(MathTest, LookRotationAlongXIsAQuarterTurnRight) {
    ExpectSameRotation(eng::LookRotation(Vec3(1, 0, 0), Vec3(0, 1, 0)), Euler(0, 90, 0));
    // Forward is +z, so looking along it is no turn at all: the identity, with the real part
    // first.
    ExpectSameRotation(eng::LookRotation(Vec3(0, 0, 1)), Quat(1, 0, 0, 0));
    // Looking straight down, the up vector is parallel to the view and cannot settle the roll, so
    // only the direction of forward is checked.
    const Quat down = eng::LookRotation(Vec3(0, -1, 0), Vec3(0, 1, 0));
    ExpectNear(down * Vec3(0, 0, 1), Vec3(0, -1, 0));
}

TEST(MathTest, AngleBetweenRotationsAndVectors) {
    EXPECT_NEAR(eng::Angle(Euler(0, 10, 0), Euler(0, 70, 0)), 60.0f, 1e-3f);
    EXPECT_NEAR(eng::Angle(Vec3(1, 0, 0), Vec3(0, 0, 3)), 90.0f, 1e-4f);
    // A zero vector has no direction; the answer must be exactly 0 and not the NaN that dividing
    // by its length would give.
    EXPECT_EQ(eng::Angle(Vec3(0, 0, 0), Vec3(1, 0, 0)), 0.0f);
}

TEST(MathTest, QuaternionLerpAndSlerpGoTheShortWayAndClamp) {
    const Quat a = Euler(0, 10, 0);
    const Quat b = Euler(0, 350, 0);
    // From 10 to 350 degrees the short way is 20 degrees through 0, so the middle is the identity;
    // the long way would give 180. Fractions 2 and -1 stop at the ends. The + turns the lambda
    // into a plain function pointer, so both list entries have one type.
    for (Quat (*blend)(const Quat&, const Quat&, float) :
         {+[](const Quat&x, const Quat&y, float t) { return eng::Lerp(x, y, t); }, &eng::Slerp}) {
        ExpectSameRotation(blend(a, b, 0.5f), Quat(1, 0, 0, 0));
        ExpectSameRotation(blend(a, b, 2.0f), b);
        ExpectSameRotation(blend(a, b, -1.0f), a);
    }
}

TEST(MathTest, SphericalVectorBlendTurnsByTheFractionAndScalesLinearly) {
    const Vec3 from(2, 0, 0);
    const Vec3 to(0, 0, 4);
    // The length goes 2 + 0.25 * (4 - 2) = 2.5 and the angle 0.25 * 90 = 22.5, which leaves 67.5
    // to the end.
    const Vec3 quarter = eng::SlerpVector(from, to, 0.25f);
    EXPECT_NEAR(glm::length(quarter), 2.5f, TOLERANCE);
    EXPECT_NEAR(eng::Angle(from, quarter), 22.5f, 1e-3f);
    EXPECT_NEAR(eng::Angle(quarter, to), 67.5f, 1e-3f);
    ExpectNear(eng::SlerpVector(from, to, 1.5f), to);
    // Opposite vectors span no single plane, so the axis of the turn is open. Only the length, 1 +
    // 0.5 * (3 - 1) = 2, and the half turn's half, 90 degrees, are checked.
    const Vec3 turned = eng::SlerpVector(Vec3(1, 0, 0), Vec3(-3, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(turned), 2.0f, TOLERANCE);
    EXPECT_NEAR(eng::Angle(turned, Vec3(1, 0, 0)), 90.0f, 1e-3f);
}

TEST(MathTest, TransformMatrixAppliesScaleThenRotationThenPosition) {
    // The point (0,0,1) is scaled to (0,0,2), yawed to (2,0,0) and moved to (3,2,3). Its fourth
    // component of 1 is what lets the position take part.
    const eng::Mat4 m = eng::TRS(Vec3(1, 2, 3), Euler(0, 90, 0), Vec3(2, 2, 2));
    ExpectNear(Vec3(m * eng::Vec4(0, 0, 1, 1)), Vec3(3, 2, 3));
}

}  // namespace
