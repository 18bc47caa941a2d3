#include "platform/ui/UiPin.h"

#include "platform/core/PoseWrites.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace mw {

void UiPin::lateUpdate() {
    World& w = world();
    const Camera* camera = Camera::main(w);
    // The element looked up once (each use of the handle is a look-up).
    const SceneObject* target = element.get();
    if (!camera || !camera->orthographic || !target || w.screenHeight() <= 0) return;
    const SceneObject& eye = camera->object();
    SceneObject& own = object();
    // Each version read works its object's pose out, which the placement reads anyway; a pose
    // read is fresh, so any later move of it or of a parent raises its version.
    const Inputs inputs{camera->serial(),  eye.poseVersion(),       target->id(),    target->poseVersion(),
                        own.poseVersion(), camera->orthographicSize, w.screenWidth(), w.screenHeight()};
    if (inputs == placedFrom_) return;

    const Quat turn = eye.rotation();
    const Vec3 from = eye.position();
    // An orthographic view shows 2 * orthographicSize world units across the screen's height,
    // centred on the camera's axis; an element's position is its centre in screen pixels.
    const float unitsPerPixel = 2 * camera->orthographicSize / static_cast<float>(w.screenHeight());
    const Vec3 centre = target->position();
    const float right = (centre.x - static_cast<float>(w.screenWidth()) / 2) * unitsPerPixel;
    const float up = (centre.y - static_cast<float>(w.screenHeight()) / 2) * unitsPerPixel;
    const float depth = glm::dot(own.position() - from, turn * Vec3(0, 0, 1));
    const Vec3 placed = from + turn * Vec3(right, up, depth);
    // While nothing moves the object is already where it belongs: the write would store the
    // very local position it has, so it is left out and the object's pose version stays (what
    // hangs below it is not marked as moved).
    setPositionUnlessThere(own, placed);
    placedFrom_ = inputs;
}

} // namespace mw
