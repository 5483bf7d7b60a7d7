#include "platform/path/RibbonMesh.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {
namespace {
// One row of the strip: where its two edges are and which way its front faces.
struct Row {
    Vec3 a;
    Vec3 b;
    Vec3 normal;
    float v;
};

// Rows i and i + 1 make two triangles (a_i, b_i, a_i+1) and (a_i+1, b_i, b_i+1); they face
// the side that cross(b - a, forward) points to, wound clockwise seen from there.
void AddStrip(Mesh& mesh, const std::vector<Row>& rows) {
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (const Row& row : rows) {
        for (const Vec3& p : {row.a, row.b}) {
            mesh.positions.push_back(p);
            mesh.normals.push_back(row.normal);
        }
        mesh.uvs.emplace_back(0.0f, row.v);
        mesh.uvs.emplace_back(1.0f, row.v);
    }
    for (uint32_t i = 0; i + 1 < rows.size(); ++i) {
        const uint32_t a0 = base + 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        mesh.indices.insert(mesh.indices.end(), {a0, b0, a1, a1, b0, b1});
    }
}

// A strip from edge offset `from` to `to` in each sample's (right, up) plane.
std::vector<Row> StripRows(const std::vector<PathSample>& samples, const Mat4& toLocal, Vec2 from, Vec2 to,
                           float uvLength) {
    std::vector<Row> rows;
    rows.reserve(samples.size());
    for (const PathSample& s : samples) {
        const Vec3 right = glm::normalize(glm::cross(s.up, s.forward));
        const auto place = [&](Vec2 o) { return Vec3(toLocal * Vec4(s.position + right * o.x + s.up * o.y, 1.0f)); };
        const Vec3 a = place(from);
        const Vec3 b = place(to);
        const Vec3 forward = Vec3(toLocal * Vec4(s.forward, 0.0f));
        rows.push_back(Row{a, b, glm::normalize(glm::cross(b - a, forward)), s.distance / uvLength});
    }
    return rows;
}
}  // namespace

Mesh RibbonMesh::Build(const BezierPath& path, const RibbonShape& shape) {
    return Build(path.Sampled(), glm::inverse(path.Owner().LocalToWorld()), shape);
}

Mesh RibbonMesh::Build(const SampledPath& sampled, const Mat4& toLocal, const RibbonShape& shape) {
    Mesh mesh;
    const std::vector<PathSample>& samples = sampled.Samples();
    if (samples.size() < 2 || shape.width <= 0.0f) return mesh;
    const float half = shape.width * 0.5f;
    const float uvLength = std::max(shape.uvLength, 1e-3f);
    const float h = shape.wallHeight;
    AddStrip(mesh, StripRows(samples, toLocal, {half, 0.0f}, {-half, 0.0f}, uvLength));
    if (h > 0.0f) {
        for (float side : {-half, half}) {
            AddStrip(mesh, StripRows(samples, toLocal, {side, 0.0f}, {side, h}, uvLength));
            AddStrip(mesh, StripRows(samples, toLocal, {side, h}, {side, 0.0f}, uvLength));
        }
    }
    return mesh;
}

}  // namespace eng
