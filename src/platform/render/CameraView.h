#pragma once
// From the scene to the screen. The engine's frame is left-handed: an object's right is +x,
// up +y and forward +z, and a camera looks along its forward. OpenGL's clip space looks
// down -z in a right-handed frame, so the view mirrors z on the way in. That mirror turns
// triangle winding around, which is why the renderer's front faces are the clockwise ones.
#include "platform/core/Math.h"

namespace mw {

class Camera;
class SceneObject;

struct CameraView {
    glm::mat4 view{1};       // world to the camera's own frame, z mirrored
    glm::mat4 projection{1}; // that to clip space
    glm::mat4 viewProjection{1};
    Vec3 eye{0, 0, 0};
    Vec3 forward{0, 0, 1};

    // How far in front of the camera a world point lies, along its forward axis.
    float depthOf(const Vec3& point) const { return glm::dot(point - eye, forward); }
};

// The camera's pose is its object's world position and rotation; its scale plays no part.
CameraView cameraView(const Camera& camera, const SceneObject& pose, float aspect);

} // namespace mw
