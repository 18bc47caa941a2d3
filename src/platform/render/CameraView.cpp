/*
 * Turns a camera and the pose of an object into the matrices that take world points to clip space.
 * The view is built first, then the projection, and their product last.
 */
#include "platform/render/CameraView.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace mw {

CameraView cameraView(const Camera& camera, const SceneObject& pose, float aspect) {
    CameraView v;
    v.eye = pose.position();
    const Quat rotation = pose.rotation();
    v.forward = rotation * Vec3(0, 0, 1);
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), v.eye) * glm::mat4_cast(rotation);
    // The mirror applies after the inverse: a point 10 ahead has z = 10 in the camera's frame and
    // leaves with z = -10, the side glm's projections look toward.
    v.view = glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
    if (camera.orthographic) {
        // Size 5 at aspect 2 gives half extents of 10 by 5, a view 20 wide and 10 high.
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * aspect;
        v.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, camera.nearClip, camera.farClip);
    } else {
        v.projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    }
    v.viewProjection = v.projection * v.view;
    return v;
}

} // namespace mw
