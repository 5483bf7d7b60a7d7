/*
 * Keeps a GPU copy of each drawn mesh, with bounds and pieces measured at upload. Get finds the
 * entry by the mesh's address, has Upload fill it when it is new or stale, and stamps it with the
 * frame number. ReleaseUnused, called with the same number after the frame's last Get, drops the
 * entries without that stamp. Upload checks the mesh through MeshProblem before anything reads its
 * indices.
 */
#include "platform/render/MeshCache.h"

#include <algorithm>

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/MeshInstance.h"

namespace eng {

namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

// Meshes without normals get smooth ones from their triangles, which wind clockwise seen
// from the front: cross(b - a, c - a) faces the viewer.
std::vector<Vec3> SmoothNormals(const Mesh& mesh) {
    std::vector<Vec3> normals(mesh.positions.size(), Vec3(0.0f));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Left at full length, which is twice the triangle's area, so large triangles weigh more
        // in the sum.
        Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex used by no triangle, or only by ones without area, sums to zero and cannot be
    // normalized, so it points up.
    for (Vec3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vec3(0.0f, 1.0f, 0.0f);
    return normals;
}

// Consecutive runs of triangles, each with the sphere round its own bounds. A deck's strips
// are laid along the track row by row, so a run is a stretch of the track.
std::vector<MeshCache::Piece> CutIntoPieces(const Mesh& mesh) {
    std::vector<MeshCache::Piece> pieces;
    const auto total = static_cast<int>(mesh.indices.size());
    if (total <= MeshCache::PIECE_INDICES) return pieces;
    // A mesh of 7500 indices gives pieces of 3072, 3072 and 1356. The piece size is a multiple of
    // three, so no triangle is split.
    for (int first = 0; first < total; first += MeshCache::PIECE_INDICES) {
        MeshCache::Piece piece{first, std::min(MeshCache::PIECE_INDICES, total - first)};
        Vec3 lo(1e30f), hi(-1e30f);
        for (int i = first; i < first + piece.indexCount; ++i) {
            lo = glm::min(lo, mesh.positions[mesh.indices[static_cast<size_t>(i)]]);
            hi = glm::max(hi, mesh.positions[mesh.indices[static_cast<size_t>(i)]]);
        }
        // The radius below reaches the farthest vertex rather than the box's corner, which can lie
        // farther out.
        piece.center = (lo + hi) * 0.5f;
        for (int i = first; i < first + piece.indexCount; ++i)
            piece.radius = std::max(piece.radius,
                                    glm::length(mesh.positions[mesh.indices[static_cast<size_t>(i)]] - piece.center));
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

std::string MeshProblem(const Mesh& mesh) {
    if (mesh.positions.empty() || mesh.indices.empty()) return "no triangles";
    if (mesh.indices.size() % 3 != 0) return "index count not a multiple of three";
    for (uint32_t index : mesh.indices)
        if (index >= mesh.positions.size()) return "index out of range";
    return {};
}

MeshCache::~MeshCache() {
    for (auto& entry : meshes_) Release(entry.second);
}

namespace {

// Compares control blocks, which works even after the mesh is gone. The weak reference keeps the
// old block alive, so a new mesh cannot share it.
bool SameOwner(const std::weak_ptr<const Mesh>& a, const MeshHandle& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// The handle must not be null. The returned pointer stays valid while its entry does, as an
// unordered_map does not move its elements on a rehash.
const MeshCache::GpuMesh* MeshCache::Get(const MeshHandle& handle, uint64_t frame) {
    const Mesh& mesh = *handle;
    auto [it, inserted] = meshes_.try_emplace(&mesh);
    GpuMesh& gpu = it->second;
    // A mesh edited in place must change its version: apart from that, only a new vertex count is
    // noticed.
    if (inserted || !SameOwner(gpu.owner, handle) || gpu.version != mesh.version ||
        gpu.vertexCount != mesh.positions.size()) {
        gpu.owner = handle;
        Upload(mesh, gpu);
    }
    // Stamped even when the mesh is invalid, so its entry stays and the problem is not logged
    // again every frame.
    gpu.frame = frame;
    return gpu.indexCount > 0 ? &gpu : nullptr;
}

void MeshCache::ReleaseUnused(uint64_t frame) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.frame != frame) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    gpu.version = mesh.version;
    gpu.vertexCount = mesh.positions.size();
    // Zero until the upload is complete; Get turns that into null.
    gpu.indexCount = 0;
    if (std::string problem = MeshProblem(mesh); !problem.empty()) {
        Log("renderer: mesh skipped: " + problem);
        return;
    }
    std::vector<Vec3> normals = mesh.normals.size() == mesh.positions.size() ? mesh.normals : SmoothNormals(mesh);
    std::vector<Vertex> vertices(mesh.positions.size());
    Vec3 lo(1e30f), hi(-1e30f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.positions[i], normals[i]};
        lo = glm::min(lo, mesh.positions[i]);
        hi = glm::max(hi, mesh.positions[i]);
    }
    gpu.center = (lo + hi) * 0.5f;
    gpu.radius = 0.0f;
    for (const Vec3& position : mesh.positions) gpu.radius = std::max(gpu.radius, glm::length(position - gpu.center));
    gpu.pieces = CutIntoPieces(mesh);
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // The vertex array records the index buffer binding, so that bind must fall between here and
    // the unbind below.
    glBindVertexArray(gpu.vao);
    EnableInstanceAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
}

void MeshCache::Release(GpuMesh& gpu) {
    // No vertex array means no buffers either: the three are created and deleted together.
    if (gpu.vao == 0) return;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu.vao = gpu.vertexBuffer = gpu.indexBuffer = 0;
    gpu.indexCount = 0;
}

}  // namespace eng
