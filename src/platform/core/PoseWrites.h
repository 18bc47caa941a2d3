#pragma once
// Whether a world-space write would change anything. A behaviour that sets an object's world
// position every frame (a camera easing toward a point it has reached, an interface pin on a
// still camera) may leave the write out when it would store the very local position the object
// has: the pose is then the same, and its version stays, so every reader that keeps the
// version (the pins on the camera, the physics sync) sees that nothing moved.
#include "platform/core/Math.h"

namespace mw {

class SceneObject;

// True when setPosition(p) would leave the object's local position bit for bit as it is.
bool positionWouldStay(const SceneObject& object, const Vec3& p);

// setPosition(p), left out when the write would store the local position the object has.
// Returns whether it wrote.
bool setPositionUnlessThere(SceneObject& object, const Vec3& p);

} // namespace mw
