#include "platform/render/gl/MeshBuffers.h"

#include <cstddef>

#include "platform/render/PrimitiveMesh.h"

namespace mw::gl {

namespace {
constexpr std::array<Primitive, 5> kAll{Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane,
                                        Primitive::Cone};
std::size_t slot(Primitive shape) { return static_cast<std::size_t>(shape); }
} // namespace

MeshBuffers::MeshBuffers() {
    glGenVertexArrays(static_cast<GLsizei>(kShapes), arrays_.data());
    glGenBuffers(static_cast<GLsizei>(kShapes), buffers_.data());
    for (Primitive shape : kAll) {
        const std::vector<MeshVertex> vertices = primitiveMesh(shape);
        const std::size_t i = slot(shape);
        counts_[i] = static_cast<GLsizei>(vertices.size());
        glBindVertexArray(arrays_[i]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    }
    glBindVertexArray(0);
}

MeshBuffers::~MeshBuffers() {
    glDeleteBuffers(static_cast<GLsizei>(kShapes), buffers_.data());
    glDeleteVertexArrays(static_cast<GLsizei>(kShapes), arrays_.data());
}

void MeshBuffers::bind(Primitive shape) const { glBindVertexArray(arrays_[slot(shape)]); }

void MeshBuffers::draw(Primitive shape) const { glDrawArrays(GL_TRIANGLES, 0, counts_[slot(shape)]); }

} // namespace mw::gl
