/*
 * Keeps one vertex array and one static vertex buffer per shape, plus a single instance buffer
 * that all the shapes share. The constructor fills the shape buffers once; after that, upload
 * replaces the instances and draw renders a run of them as one shape. A run has to be uploaded
 * before it is drawn, and must lie within what was uploaded.
 */
#include "platform/render/gl/MeshBuffers.h"

#include "platform/render/PrimitiveMesh.h"

namespace mw::gl {

namespace {
// The constructor fills the slots of the shapes listed here, so a new shape must be added or its
// slot has no mesh.
constexpr std::array<Primitive, 5> kAll{Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane,
                                        Primitive::Cone};
// The enum counts from 0 in declaration order, so Box is slot 0 and Cone slot 4.
std::size_t slot(Primitive shape) { return static_cast<std::size_t>(shape); }

// Attribute locations, as the mesh shader declares them.
constexpr GLuint kModel = 2, kNormalMatrix = 6, kColour = 9, kUnlit = 10;

// GL takes an offset into the bound buffer in the form of a pointer; it is not an address.
const void* at(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Points the instance attributes at the instances from `first` on. There is no base
// instance in OpenGL 3.3 or ES 3.0, so each run of instances moves the pointers instead.
void pointInstances(std::size_t first) {
    // The shape's vertex array and the instance buffer must both be bound, because
    // glVertexAttribPointer records the current buffer in the current array.
    const std::size_t base = first * sizeof(MeshInstance);
    const GLsizei stride = sizeof(MeshInstance);
    // A matrix attribute takes one location per column: the model matrix 2 to 5, the normal matrix
    // 6 to 8. Column 2 of the model starts 2 x 4 x 4 = 32 bytes into it.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(base + offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(base + offsetof(MeshInstance, normalMatrix) + column * 3 * sizeof(float)));
    glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(MeshInstance, colour)));
    glVertexAttribPointer(kUnlit, 1, GL_FLOAT, GL_FALSE, stride, at(base + offsetof(MeshInstance, unlit)));
}
} // namespace

MeshBuffers::MeshBuffers() {
    glGenVertexArrays(static_cast<GLsizei>(kShapes), arrays_.data());
    glGenBuffers(static_cast<GLsizei>(kShapes), buffers_.data());
    glGenBuffers(1, &instances_);
    for (Primitive shape : kAll) {
        const std::vector<MeshVertex> vertices = primitiveMesh(shape);
        const std::size_t i = slot(shape);
        counts_[i] = static_cast<GLsizei>(vertices.size());
        glBindVertexArray(arrays_[i]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), at(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), at(offsetof(MeshVertex, normal)));
        // Attributes 0 and 1 have already recorded the shape's own buffer, so binding another here
        // leaves them alone.
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        for (GLuint a = kModel; a <= kUnlit; ++a) {
            glEnableVertexAttribArray(a);
            // Moves on once per instance instead of once per vertex.
            glVertexAttribDivisor(a, 1);
        }
        // The instance buffer has no storage yet; this only records the layout and offsets.
        pointInstances(0);
    }
    glBindVertexArray(0);
}

MeshBuffers::~MeshBuffers() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(static_cast<GLsizei>(kShapes), buffers_.data());
    glDeleteVertexArrays(static_cast<GLsizei>(kShapes), arrays_.data());
}

void MeshBuffers::upload(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // A fresh store each frame when it must grow; otherwise the same one refilled.
    if (instances.size() > capacity_) {
        // Counted in instances, with half as many again to spare: 100 instances make room for 150,
        // so small rises in later frames need no new store.
        capacity_ = instances.size() + instances.size() / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    // The store may be larger than the list; what lies past the end is left over and must not be
    // drawn.
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

void MeshBuffers::draw(Primitive shape, std::size_t first, std::size_t count) const {
    glBindVertexArray(arrays_[slot(shape)]);
    // The array buffer binding is not part of the vertex array, so it has to be set again before
    // the pointers are moved.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    pointInstances(first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, counts_[slot(shape)], static_cast<GLsizei>(count));
}

} // namespace mw::gl
