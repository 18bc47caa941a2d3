#pragma once
// What the renderer drew in its last frame, in plain numbers: the camera's matrix, the light,
// every mesh in the order it was drawn with what its instance carried, and the interface list.
// For holding a frame against another drawing of it: the bench's bare-GL floor draws these
// very lists, and its picture is compared with the engine's.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/InterfaceDrawing.h"
#include "platform/render/Primitive.h"

namespace mw {

struct DrawnMesh {
    Primitive shape = Primitive::Box;
    bool mirrored = false; // drawn with its faces' winding turned (a negative scale)
    bool blended = false;  // drawn in the see-through pass, after every opaque mesh
    glm::mat4 model{1};
    glm::mat3 normalMatrix{1};
    Color colour;
    bool unlit = false;
};

struct DrawnFrame {
    int width = 0, height = 0;
    Color background{0, 0, 0, 1};
    bool scene = false; // a camera saw the scene; without one only the background and interface
    glm::mat4 viewProjection{1};
    Vec3 toLight{0, 1, 0};
    Vec3 lightColour{0, 0, 0};
    Vec3 ambient{0, 0, 0};
    std::vector<DrawnMesh> meshes;
    InterfaceDrawing interface;
};

} // namespace mw
