#pragma once
// The five primitives, uploaded once, and the per-frame list of mesh instances that draws
// many of one shape in a single call. Engine-private (it includes GL).
#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/render/Primitive.h"

namespace mw::gl {

// What each drawn mesh brings to the shader, laid out as the instance attributes read it.
struct MeshInstance {
    float model[16];        // object to world, column by column
    float normalMatrix[9];  // for the normals: the inverse transpose of the model's 3x3 part
    float colour[4];
    float unlit;
};

class MeshBuffers {
public:
    MeshBuffers();
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    // This frame's instances, in the order they will be drawn.
    void upload(const std::vector<MeshInstance>& instances);
    // Draws `count` uploaded instances from `first` on, all of one shape.
    void draw(Primitive shape, std::size_t first, std::size_t count) const;

private:
    static constexpr std::size_t kShapes = 5;
    std::array<GLuint, kShapes> arrays_{};
    std::array<GLuint, kShapes> buffers_{};
    std::array<GLsizei, kShapes> counts_{};
    GLuint instances_ = 0;
    std::size_t capacity_ = 0; // instances the buffer has room for
};

} // namespace mw::gl
