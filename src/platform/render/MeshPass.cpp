/*
 * Turns a frame's mesh draws into instanced GL draws. Both passes filter the list through Visible,
 * order what is left, and let Add build instances_ and batches_, which DrawBatches uploads and
 * draws. Those two vectors are shared by the passes, so each pass clears them, fills them and
 * draws before the other may start. Meshes split into pieces take a second visibility test per
 * copy in DrawPieces.
 */
#include "platform/render/MeshPass.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

namespace {

// Our triangles wind clockwise seen from the front, and flipping Z for OpenGL keeps the
// on-screen winding, so front faces are clockwise; a mirroring model matrix swaps that.
bool Mirrors(const Mat4& model) { return glm::determinant(glm::mat3(model)) < 0.0f; }

// With an element buffer bound, glDrawElements reads its pointer argument as a byte offset, so
// index 6 becomes 6 * 4 = 24.
const void* IndexOffset(int firstIndex) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t));
}

}  // namespace

// Such a sphere would give no pixel, so leaving out what it holds changes nothing on screen
// (the margin covers rounding).
bool OutsideView(const Mat4& model, const Vec3& center, float radius, const SceneView& view) {
    const Vec3 centre = Vec3(model * Vec4(center, 1.0f));
    const glm::mat3 axes(model);
    // The longest axis bounds the stretch in every direction, so the sphere still encloses the
    // mesh under uneven scale: radius 2 with scales 1, 3 and 1 gives a reach of 6 * 1.01 + 0.01 =
    // 6.07.
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const float reach = radius * scale * 1.01f + 0.01f;
    const Mat4& m = view.viewProj;
    // glm indexes matrices by column first, so picking the same component from each column yields
    // a row of the matrix.
    const Vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row(m[0][axis], m[1][axis], m[2][axis], m[3][axis]);
        // A clip coordinate is inside when -w <= c <= w, which makes w + row and w - row the two
        // planes of this axis, with their normals pointing into the view.
        for (const Vec4& plane : {w + row, w - row}) {
            const float length = glm::length(Vec3(plane));
            // Dividing by the normal's length turns the plane value into a world-space distance
            // that can be compared with reach. A plane with a zero normal has no such distance and
            // is skipped, which also avoids dividing by zero.
            if (length > 0.0f && (glm::dot(Vec3(plane), centre) + plane.w) / length < -reach) return true;
        }
    }
    return false;
}

MeshPass::~MeshPass() {
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
}

// Returns before the buffer is made when the program fails to build; instanceBuffer_ then stays 0
// and the destructor has nothing to delete.
bool MeshPass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("mesh");
    if (!program_.Build(source.name, source.vertex, source.fragment, error)) return false;
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

void MeshPass::SetFrameUniforms(const FrameDesc& frame, const SceneView& view) {
    program_.Use();
    program_.Set("u_viewProj", view.viewProj);
    program_.Set("u_lightDir", glm::normalize(frame.light.direction));
    program_.Set("u_lightColor", frame.light.color * frame.light.intensity);
    program_.Set("u_ambient", frame.ambient);
    program_.Set("u_groundAmbient", frame.ambient * 0.55f + frame.sky.ground * 0.15f);
    program_.Set("u_cameraPos", view.position);
    program_.Set("u_fogColor", frame.fog.color);
    // The third component is the on/off switch for fog, so the shader gets range and switch in one
    // uniform.
    program_.Set("u_fog", Vec3(frame.fog.start, frame.fog.end, frame.fog.enabled ? 1.0f : 0.0f));
}

const MeshCache::GpuMesh* MeshPass::Visible(const MeshDraw& draw, const SceneView& view, RenderStats& stats) {
    // Fetched even when left out, so its GPU copy stays for the frame it comes back into view.
    const MeshCache::GpuMesh* gpu = cache_.Get(draw.mesh, frame_);
    // A draw whose mesh the cache cannot supply is dropped without being counted as culled.
    if (!gpu) return nullptr;
    if (OutsideView(draw.model, gpu->center, gpu->radius, view)) {
        ++stats.culled;
        return nullptr;
    }
    return gpu;
}

// The draw's instance goes on the last batch when that batch is of the same mesh facing the
// same way, else it starts a batch of its own.
void MeshPass::Add(const MeshDraw& draw, const MeshCache::GpuMesh& gpu) {
    const bool mirrored = Mirrors(draw.model);
    // `first` is taken before the instance is pushed, so it is this instance's own index: with
    // three instances stored, a new batch starts at 3 and its count then goes from 0 to 1.
    if (batches_.empty() || batches_.back().gpu != &gpu || batches_.back().mirrored != mirrored)
        batches_.push_back(Batch{&gpu, mirrored, instances_.size(), 0});
    ++batches_.back().count;
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a model
    // stretched by 2 along X scales the normals' X by 0.5.
    instances_.push_back(
        MeshInstance{draw.model, glm::transpose(glm::inverse(glm::mat3(draw.model))), draw.color, draw.emission});
}

void MeshPass::DrawOpaque(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    // Opaque draws of one mesh are gathered wherever they stand in the list: the depth test,
    // not the order, decides what shows.
    grouped_.clear();
    groups_.clear();
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        if (draw.transparent || !draw.mesh) continue;
        const MeshCache::GpuMesh* gpu = Visible(draw, view, stats);
        if (!gpu) continue;
        // A GpuMesh is aligned to more than one byte, so the lowest bit of its address is free to
        // hold the facing. Grouping relies on the cache giving the same address for the same mesh
        // throughout the pass.
        const uintptr_t key = reinterpret_cast<uintptr_t>(gpu) | (Mirrors(draw.model) ? 1u : 0u);
        // try_emplace keeps the number of a key already seen and otherwise gives the next one, so
        // groups are numbered by first appearance: meshes A, B, A get 0, 1, 0.
        grouped_.emplace_back(groups_.try_emplace(key, groups_.size()).first->second, i);
    }
    // Sorting by group number puts equal meshes side by side, which Add needs to join them, since
    // it looks only at the last batch. A, B, A becomes A, A, B.
    std::stable_sort(grouped_.begin(), grouped_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    instances_.clear();
    batches_.clear();
    for (const auto& [group, index] : grouped_) {
        const MeshDraw& draw = frame.meshes[index];
        Add(draw, *cache_.Get(draw.mesh, frame_));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    SetFrameUniforms(frame, view);
    DrawBatches(view, stats);
}

void MeshPass::DrawTransparent(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    order_.clear();
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        // Draws with zero alpha are dropped before the view test, so they do not count as culled.
        if (!draw.transparent || !draw.mesh || draw.color.w <= 0.0f) continue;
        const MeshCache::GpuMesh* gpu = Visible(draw, view, stats);
        if (!gpu) continue;
        order_.emplace_back(view.Depth(Vec3(draw.model * Vec4(gpu->center, 1.0f))), i);
    }
    if (order_.empty()) return;
    // Larger depths come first, and draws of equal depth keep their order in the frame's list.
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    instances_.clear();
    batches_.clear();
    for (const auto& [depth, index] : order_) {
        const MeshDraw& draw = frame.meshes[index];
        Add(draw, *cache_.Get(draw.mesh, frame_));
    }
    glEnable(GL_DEPTH_TEST);
    // Transparent surfaces are tested against the depth already stored but do not write their own,
    // so one does not hide another. The depth function and face culling are not set here and carry
    // over from earlier state.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of GL_ONE, so covering an opaque pixel leaves it opaque: 0.5
    // over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetFrameUniforms(frame, view);
    DrawBatches(view, stats);
    glDepthMask(GL_TRUE);
}

void MeshPass::DrawBatches(const SceneView& view, RenderStats& stats) {
    if (batches_.empty()) return;
    // This buffer must stay bound through the loop, because glVertexAttribPointer records
    // whichever array buffer is bound when it is called.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        // The vertex array comes before the instance pointers, which are stored in the one that is
        // bound.
        glBindVertexArray(batch.gpu->vao);
        if (!batch.gpu->pieces.empty()) {
            DrawPieces(batch, view, stats);
            continue;
        }
        PointInstanceAttributes(batch.first);
        const auto count = static_cast<GLsizei>(batch.count);
        glDrawElementsInstanced(GL_TRIANGLES, batch.gpu->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        stats.triangles += batch.gpu->indexCount / 3 * count;
    }
    glBindVertexArray(0);
}

// Each copy of a long mesh on its own: the pieces in view, neighbours drawn as one run.
void MeshPass::DrawPieces(const Batch& batch, const SceneView& view, RenderStats& stats) {
    const std::vector<MeshCache::Piece>& pieces = batch.gpu->pieces;
    for (size_t instance = batch.first; instance < batch.first + batch.count; ++instance) {
        PointInstanceAttributes(instance);
        const Mat4& model = instances_[instance].model;
        // The loop has no step of its own: i moves on either past a culled piece or past a whole
        // run. The piece that ends a run is tested again here, and that is where it gets counted
        // as culled.
        for (size_t i = 0; i < pieces.size();) {
            if (OutsideView(model, pieces[i].center, pieces[i].radius, view)) {
                ++stats.culledPieces;
                ++i;
                continue;
            }
            const int first = pieces[i].firstIndex;
            int count = pieces[i].indexCount;
            // Adding up counts is right only if neighbouring pieces lie one after another in the
            // index buffer. With three pieces of 300 indices and only the first out of view, one
            // call draws 600 indices from index 300.
            for (++i; i < pieces.size() && !OutsideView(model, pieces[i].center, pieces[i].radius, view); ++i)
                count += pieces[i].indexCount;
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, IndexOffset(first), 1);
            ++stats.drawCalls;
            stats.triangles += count / 3;
        }
    }
}

}  // namespace eng
