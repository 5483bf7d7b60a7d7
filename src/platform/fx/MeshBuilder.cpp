/*
 * Turns a few dimensions, or a list of points, into the vertex and index arrays of simple shapes.
 * Builders append vertices through AddVertex, which hands back their indices, and join them
 * through AddFace, AddQuad or AddTriangle. AddTriangle settles the winding from the vertex
 * normals, so corners may be listed in either direction round a face, but the vertices and their
 * normals must be in the mesh first. Flat faces get vertices of their own to keep hard edges,
 * while the cylinder's side and the ribbon share vertices between neighbouring quads.
 */
#include "platform/fx/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng::MeshBuilder {
namespace {

constexpr float TWO_PI = 6.2831853f;

// The three arrays grow together, so one index addresses position, normal and uv alike.
uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Emits the triangle wound so that its front faces the way its vertex normals point.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh.positions;
    const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    const Vec3 wanted = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Swapping two corners reverses the face. Example: the first triangle of a 1 by 1 Plane has
    // edges (1,0,0) and (1,0,1), whose cross product is (0,-1,0); against the summed normals
    // (0,3,0) the dot product is -3, so b and c change places. A triangle without area gives 0 and
    // keeps its order.
    if (glm::dot(face, wanted) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A quad given by its corners in order around its edge.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The quad is split along a to c, so corners given out of order would make the two halves
    // overlap.
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A flat face from corners in order around its edge; uvs go (0,0) (1,0) (1,1) (0,1).
void AddFace(Mesh& mesh, const std::vector<Vec3>& corners, const Vec3& normal) {
    static const Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < corners.size(); ++i) ids.push_back(AddVertex(mesh, corners[i], normal, UVS[i % 4]));
    // Anything but three corners is read as four, so a face must have three or four.
    if (ids.size() == 3) {
        AddTriangle(mesh, ids[0], ids[1], ids[2]);
    } else {
        AddQuad(mesh, ids[0], ids[1], ids[2], ids[3]);
    }
}

Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    // A vector too short to have a usable direction gives the fallback instead of a division by
    // almost zero.
    return length > 1e-6f ? v / length : fallback;
}

void AddCylinderCap(Mesh& mesh, float x, float radius, int segments) {
    const Vec3 normal(x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    const uint32_t center = AddVertex(mesh, Vec3(x, 0, 0), normal, Vec2(0.5f));
    std::vector<uint32_t> ring;
    // The ring holds segments + 1 vertices, the last at the place of the first, so ring[i + 1]
    // needs no wrapping round. The cap can't reuse the side's vertices, because its normals point
    // along X.
    for (int i = 0; i <= segments; ++i) {
        const float angle = TWO_PI * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 circle(std::cos(angle), std::sin(angle));
        ring.push_back(
            AddVertex(mesh, Vec3(x, circle.y * radius, circle.x * radius), normal, Vec2(0.5f) + circle * 0.5f));
    }
    for (int i = 0; i < segments; ++i) AddTriangle(mesh, center, ring[i], ring[i + 1]);
}

}  // namespace

Mesh Box(const Vec3& size, const Vec3& center) {
    Mesh mesh;
    const Vec3 h = size * 0.5f;
    // Each axis gives two faces; the corners go round the face in the other two axes.
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes follow cyclically: axis 0 gives u = 1 and v = 2, axis 2 gives u = 0
        // and v = 1. Both sides use the same corner order, and AddTriangle turns the winding where
        // needed.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal(0.0f);
            normal[axis] = side;
            std::vector<Vec3> corners;
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                Vec3 p(0.0f);
                p[axis] = side * h[axis];
                p[u] = c.x * h[u];
                p[v] = c.y * h[v];
                corners.push_back(center + p);
            }
            AddFace(mesh, corners, normal);
        }
    }
    return mesh;
}

Mesh Cylinder(float radius, float width, int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    Mesh mesh;
    const float h = width * 0.5f;
    std::vector<uint32_t> left;
    std::vector<uint32_t> right;
    // The seam is stored twice, at t = 0 and t = 1, so that the texture runs up to u = 1 there
    // instead of jumping back to 0 within the last quad. With 24 segments each rim has 25
    // vertices.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 normal(0.0f, std::sin(TWO_PI * t), std::cos(TWO_PI * t));
        left.push_back(AddVertex(mesh, Vec3(-h, 0, 0) + normal * radius, normal, Vec2(t, 0)));
        right.push_back(AddVertex(mesh, Vec3(h, 0, 0) + normal * radius, normal, Vec2(t, 1)));
    }
    for (int i = 0; i < segments; ++i) AddQuad(mesh, left[i], left[i + 1], right[i + 1], right[i]);
    AddCylinderCap(mesh, -h, radius, segments);
    AddCylinderCap(mesh, h, radius, segments);
    return mesh;
}

Mesh Plane(const Vec2& size, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Mesh mesh;
    // One more vertex than quads along each side: 2 subdivisions give 3 by 3 vertices and 4 quads.
    const int n = subdivisions + 1;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const Vec2 uv(static_cast<float>(col) / subdivisions, static_cast<float>(row) / subdivisions);
            const Vec3 p((uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y);
            AddVertex(mesh, p, Vec3(0, 1, 0), uv);
        }
    }
    for (int row = 0; row < subdivisions; ++row) {
        for (int col = 0; col < subdivisions; ++col) {
            // Matches the row by row order in which the vertices were added; with n = 3, row 1 and
            // column 1 is vertex 4.
            const auto at = [n](int r, int c) { return static_cast<uint32_t>(r * n + c); };
            AddQuad(mesh, at(row, col), at(row, col + 1), at(row + 1, col + 1), at(row + 1, col));
        }
    }
    return mesh;
}

Mesh Wedge(const Vec3& size) {
    Mesh mesh;
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    const float y = size.y;
    // Perpendicular to the rise (0, size.y, size.z): a height of 3 over a depth of 4 gives (0,
    // 0.8, -0.6). With both at zero there is no slope, and the normal is straight up.
    const Vec3 slope = SafeNormalize(Vec3(0.0f, size.z, -size.y), Vec3(0, 1, 0));
    AddFace(mesh, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, Vec3(0, -1, 0));
    AddFace(mesh, {{-x, 0, -z}, {x, 0, -z}, {x, y, z}, {-x, y, z}}, slope);
    AddFace(mesh, {{-x, 0, z}, {x, 0, z}, {x, y, z}, {-x, y, z}}, Vec3(0, 0, 1));
    AddFace(mesh, {{-x, 0, -z}, {-x, 0, z}, {-x, y, z}}, Vec3(-1, 0, 0));
    AddFace(mesh, {{x, 0, -z}, {x, 0, z}, {x, y, z}}, Vec3(1, 0, 0));
    return mesh;
}

Mesh Ribbon(const std::vector<RibbonPoint>& points, float width) {
    Mesh mesh;
    if (points.size() < 2) return mesh;
    float distance = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Measured along the points rather than by their number, so uneven spacing doesn't stretch
        // the texture.
        if (i > 0) distance += glm::length(point.position - points[i - 1].position);
        const Vec3 across = SafeNormalize(point.right, Vec3(1, 0, 0)) * (width * 0.5f);
        const Vec3 normal = SafeNormalize(point.up, Vec3(0, 1, 0));
        AddVertex(mesh, point.position - across, normal, Vec2(0.0f, distance));
        AddVertex(mesh, point.position + across, normal, Vec2(1.0f, distance));
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Point i owns vertices 2i and 2i + 1, so a + 2 and a + 3 belong to the next point; three
        // points give quads starting at 0 and 2.
        const uint32_t a = 2 * i;
        AddQuad(mesh, a, a + 1, a + 3, a + 2);
    }
    return mesh;
}

}  // namespace eng::MeshBuilder
