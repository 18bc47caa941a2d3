#pragma once
// The five primitives, uploaded once. Engine-private (it includes GL).
#include <epoxy/gl.h>

#include <array>

#include "platform/render/Primitive.h"

namespace mw::gl {

class MeshBuffers {
public:
    MeshBuffers();
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    void bind(Primitive shape) const;
    // Draws the bound shape.
    void draw(Primitive shape) const;

private:
    static constexpr std::size_t kShapes = 5;
    std::array<GLuint, kShapes> arrays_{};
    std::array<GLuint, kShapes> buffers_{};
    std::array<GLsizei, kShapes> counts_{};
};

} // namespace mw::gl
