#pragma once
// The triangles of each primitive, as the renderer uploads them: unit-sized (a box of side 1,
// a sphere of diameter 1, a cylinder and a cone of diameter 1 and height 1 standing on y, a
// 1 x 1 plane facing +y), centred on the origin. Flat shading is the look, so vertices are not
// shared: each triangle carries its face's normal at all three corners. Triangles wind
// counter-clockwise seen from the side their normal points to.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Primitive.h"

namespace mw {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// Three vertices per triangle.
std::vector<MeshVertex> primitiveMesh(Primitive shape);

} // namespace mw
