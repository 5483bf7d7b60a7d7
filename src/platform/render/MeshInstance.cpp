/*
 * Describes to OpenGL how the fields of a MeshInstance spread over nine float attributes that
 * advance once per instance. One function switches them on for a vertex array, the other aims them
 * at a chosen instance in the buffer, and both walk the same run of locations.
 */
#include "platform/render/MeshInstance.h"

#include <cstddef>

#include "platform/render/Gl.h"

namespace eng {

namespace {

constexpr GLuint FIRST_ATTRIBUTE = 2;
constexpr GLuint ATTRIBUTE_COUNT = 9;  // four columns of the model, three of the normal matrix, colour, emission

struct Column {
    GLint size;
    size_t offset;
};

constexpr Column COLUMNS[ATTRIBUTE_COUNT] = {
    {4, offsetof(MeshInstance, model)},
    {4, offsetof(MeshInstance, model) + sizeof(Vec4)},
    {4, offsetof(MeshInstance, model) + 2 * sizeof(Vec4)},
    {4, offsetof(MeshInstance, model) + 3 * sizeof(Vec4)},
    {3, offsetof(MeshInstance, normalMatrix)},
    {3, offsetof(MeshInstance, normalMatrix) + sizeof(Vec3)},
    {3, offsetof(MeshInstance, normalMatrix) + 2 * sizeof(Vec3)},
    {4, offsetof(MeshInstance, color)},
    {3, offsetof(MeshInstance, emission)},
};

}  // namespace

void EnableInstanceAttributes() {
    for (GLuint i = 0; i < ATTRIBUTE_COUNT; ++i) {
        glEnableVertexAttribArray(FIRST_ATTRIBUTE + i);
        glVertexAttribDivisor(FIRST_ATTRIBUTE + i, 1);
    }
}

void PointInstanceAttributes(size_t first) {
    // The pointer argument is a byte offset into the bound array buffer: for `first` = 2, the
    // colour lies at 2 * sizeof(MeshInstance) + offsetof(MeshInstance, color).
    const size_t base = first * sizeof(MeshInstance);
    for (GLuint i = 0; i < ATTRIBUTE_COUNT; ++i)
        glVertexAttribPointer(FIRST_ATTRIBUTE + i, COLUMNS[i].size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(base + COLUMNS[i].offset));
}

}  // namespace eng
