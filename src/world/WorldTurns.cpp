/*
 * Replaces one angle of the object's world rotation, then multiplies by the inverse of the
 * parent's world rotation, which leaves the local target to tween to.
 */
#include "world/WorldTurns.h"

#include "platform/core/SceneObject.h"

namespace game {

mw::TweenHandle rotateToWorldAngle(mw::Tweens& tweens, mw::SceneObject& object, EulerAxis axis, float degrees) {
    mw::Vec3 world = object.eulerAngles();
    world[static_cast<int>(axis)] = degrees;
    mw::Quat local = mw::quatFromEuler(world);
    if (const mw::SceneObject* parent = object.parent()) local = glm::inverse(parent->rotation()) * local;
    return tweens.rotateTo(object, mw::eulerFromQuat(local));
}

} // namespace game
