/*
 * Checks generated meshes by geometry rather than by stored vertex lists. A table drives the box,
 * cylinder, plane and wedge through shared tests of array sizes, bounds, index range and triangle
 * winding. The ribbon is built from a computed arc and compared point by point with its input, and
 * too few points must give an empty mesh.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fx/MeshBuilder.h"

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
namespace MeshBuilder = eng::MeshBuilder;

namespace {

struct MeshCase {
    const char* name;
    std::function<Mesh()> build;
    bool closed;  // a solid whose faces must all look away from its inside
    Vec3 inside;  // the centroid of a solid
    Vec3 min;
    Vec3 max;
};

void Bounds(const Mesh& mesh, Vec3& lo, Vec3& hi) {
    // Starting from a real vertex avoids a made-up origin in the bounds; at() throws if the mesh
    // has no vertices.
    lo = hi = mesh.positions.at(0);
    for (const Vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

// Eleven points on a circle of radius 10 centred at (10, 0, 0), from angle 0 to 1.5 radians. The
// path leaves the origin along +Z and bends towards +X; the second vector is up cross forward,
// which at angle 0 is +X, the right-hand side.
std::vector<eng::RibbonPoint> Arc() {
    std::vector<eng::RibbonPoint> points;
    for (int i = 0; i <= 10; ++i) {
        const float a = 0.15f * static_cast<float>(i);
        const Vec3 forward(std::sin(a), 0.0f, std::cos(a));
        points.push_back({Vec3(10.0f * (1.0f - std::cos(a)), 0.0f, 10.0f * std::sin(a)),
                          glm::cross(Vec3(0, 1, 0), forward), Vec3(0, 1, 0)});
    }
    return points;
}

// The wedge's inside point is the centroid of its side triangle: corners (y, z) of (0, -5), (0, 5)
// and (2, 5) average to y = 2/3 and z = 5/3. The cylinder's bounds show its axis lies along X:
// half the 0.25 width there, the 0.35 radius on the other two axes.
const MeshCase CASES[] = {
    {"box",
     [] { return MeshBuilder::Box(Vec3(2, 1, 4), Vec3(0, 0.5f, 0)); },
     true,
     {0, 0.5f, 0},
     {-1, 0, -2},
     {1, 1, 2}},
    {"cylinder",
     [] { return MeshBuilder::Cylinder(0.35f, 0.25f, 16); },
     true,
     {0, 0, 0},
     {-0.125f, -0.35f, -0.35f},
     {0.125f, 0.35f, 0.35f}},
    {"plane", [] { return MeshBuilder::Plane(Vec2(4, 6), 3); }, false, {0, 0, 0}, {-2, 0, -3}, {2, 0, 3}},
    {"wedge",
     [] { return MeshBuilder::Wedge(Vec3(6, 2, 10)); },
     true,
     {0, 2.0f / 3.0f, 5.0f / 3.0f},
     {-3, 0, -5},
     {3, 2, 5}},
};

}  // namespace

// Each triangle's front (clockwise in our left-handed world, so the plain cross product of
// its edges) must agree with its vertex normals, or the renderer culls the visible side.
TEST(MeshBuilder, TrianglesFaceTheirNormalsAndSolidsFaceOutwards) {
    for (const MeshCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const Mesh mesh = c.build();
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        Vec3 lo, hi;
        Bounds(mesh, lo, hi);
        EXPECT_LT(glm::length(lo - c.min), 1e-4f);
        EXPECT_LT(glm::length(hi - c.max), 1e-4f);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
            // Stops the test before an index past the end is used to read the arrays below.
            ASSERT_LT(std::max({a, b, d}), mesh.positions.size());
            const Vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[d] - mesh.positions[a]);
            // A triangle squeezed to no area has no direction to compare, so it is passed over.
            if (glm::length(face) < 1e-7f) continue;
            EXPECT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[d]), 0.0f)
                << "triangle " << i / 3;
            const Vec3 middle = (mesh.positions[a] + mesh.positions[b] + mesh.positions[d]) / 3.0f;
            if (c.closed) {
                // Winding and normals could agree while both point inwards. In a convex solid the
                // way from an inside point to a face leads outwards, which settles it.
                EXPECT_GT(glm::dot(face, middle - c.inside), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

TEST(MeshBuilder, WedgeRisesTowardsPlusZ) {
    const Mesh wedge = MeshBuilder::Wedge(Vec3(6, 2, 10));
    // The slope's height at z is 2 * (z + 5) / 10: 0 at z = -5, 1 at z = 0 and 2 at z = 5. A wedge
    // turned round would have its high edge at z = -5 and fail.
    for (const Vec3& p : wedge.positions) EXPECT_LE(p.y, 2.0f * (p.z + 5.0f) / 10.0f + 1e-5f);
}

TEST(MeshBuilder, RibbonFollowsItsPointsAtItsWidth) {
    const auto points = Arc();
    const Mesh ribbon = MeshBuilder::Ribbon(points, 3.0f);
    ASSERT_EQ(ribbon.positions.size(), points.size() * 2);
    // Two vertices per point and two triangles per gap: 11 points give 22 vertices and 10 * 6 = 60
    // indices.
    EXPECT_EQ(ribbon.indices.size(), (points.size() - 1) * 6);
    float along = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        // Length is summed over the straight pieces between points, about 1.4986 each, so v ends
        // near 14.986 and not at the arc's 15.
        if (i > 0) along += glm::length(points[i].position - points[i - 1].position);
        const Vec3 left = ribbon.positions[2 * i], right = ribbon.positions[2 * i + 1];
        EXPECT_NEAR(glm::length(right - left), 3.0f, 1e-4f);
        EXPECT_LT(glm::length((left + right) * 0.5f - points[i].position), 1e-4f);
        EXPECT_NEAR(ribbon.uvs[2 * i].y, along, 1e-4f);
        EXPECT_EQ(ribbon.uvs[2 * i].x, 0.0f);
        EXPECT_EQ(ribbon.uvs[2 * i + 1].x, 1.0f);
    }
    for (size_t i = 0; i < ribbon.indices.size(); i += 3) {
        const auto& p = ribbon.positions;
        const Vec3 face = glm::cross(p[ribbon.indices[i + 1]] - p[ribbon.indices[i]],
                                     p[ribbon.indices[i + 2]] - p[ribbon.indices[i]]);
        // The arc is flat with its up vector along +Y, so each triangle must face up.
        EXPECT_GT(face.y, 0.0f);
    }
}

TEST(MeshBuilder, RibbonOfFewerThanTwoPointsIsEmpty) {
    EXPECT_TRUE(MeshBuilder::Ribbon({}, 1.0f).positions.empty());
    EXPECT_TRUE(MeshBuilder::Ribbon({eng::RibbonPoint{Vec3(1, 2, 3)}}, 1.0f).indices.empty());
}
