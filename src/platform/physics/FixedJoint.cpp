/*
 * Records the pose one body holds relative to its partner, or to the world, and hands the joint to
 * the Bullet world while it is enabled. The pose is taken when a partner is set through the
 * setter, or on enabling if none was taken for the present partner.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"

namespace mw {

void FixedJoint::setConnectedBody(RigidBody* body) {
    connectedBody = ComponentRef<RigidBody>(body);
    capture();
}

void FixedJoint::capture() {
    const SceneObject& self = object();
    captured_ = true;
    capturedFor_ = connectedBody.handle();
    ++version_;
    if (const RigidBody* partner = connectedBody.get()) {
        const SceneObject& other = partner->object();
        const Quat toPartner = glm::inverse(other.rotation());
        // The inverse rotation turns the world offset into the partner's frame: with an unturned
        // partner at (2, 0, 0) and this body at (5, 0, 0), the anchor is (3, 0, 0).
        anchorPosition_ = toPartner * (self.position() - other.position());
        anchorRotation_ = glm::normalize(toPartner * self.rotation());
    } else {
        anchorPosition_ = self.position();
        anchorRotation_ = self.rotation();
    }
}

// Enabling again with the same partner keeps the old anchor, even if the bodies have moved apart
// since.
void FixedJoint::onEnable() {
    // The weld is made now, unless it was already made against this same partner.
    if (!captured_ || !(capturedFor_ == connectedBody.handle())) capture();
    world().subsystem<Physics>().bullet().add(*this);
}

void FixedJoint::onDisable() {
    if (auto* physics = world().findSubsystem<Physics>()) physics->bullet().remove(*this);
}

} // namespace mw
