/*
 * Gives game code one way to read and drive a body, whether or not it is in the physics world.
 * Velocities go straight to the Bullet body while a slot is set, and to the component's own fields
 * otherwise. Forces and target poses are only stored here, for a later physics step to take up.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"

namespace mw {

void RigidBody::bind(Fields<RigidBody>& f) {
    f.field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("freezePositionX", &RigidBody::freezePositionX)
        .field("freezePositionY", &RigidBody::freezePositionY)
        .field("freezePositionZ", &RigidBody::freezePositionZ)
        .field("freezeRotationX", &RigidBody::freezeRotationX)
        .field("freezeRotationY", &RigidBody::freezeRotationY)
        .field("freezeRotationZ", &RigidBody::freezeRotationZ)
        .field("continuousCollision", &RigidBody::continuousCollision)
        .field("contactResponse", &RigidBody::contactResponse);
}

Vec3 RigidBody::velocity() const { return slot_ ? detail::toVec3(slot_->body->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(const Vec3& v) {
    // Each freeze flag becomes a factor of 0 or 1: with only freezePositionY set, (3, 4, 5) is
    // held as (3, 0, 5). The flags are read at the time of the call.
    const Vec3 held = v * Vec3(!freezePositionX, !freezePositionY, !freezePositionZ);
    if (slot_)
        slot_->body->setLinearVelocity(detail::toBt(held));
    else
        velocity_ = held;
}

Vec3 RigidBody::angularVelocity() const {
    return slot_ ? detail::toVec3(slot_->body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& w) {
    const Vec3 held = w * Vec3(!freezeRotationX, !freezeRotationY, !freezeRotationZ);
    if (slot_)
        slot_->body->setAngularVelocity(detail::toBt(held));
    else
        angularVelocity_ = held;
}

void RigidBody::addForce(const Vec3& force) { force_ += force; }

// A second call before the step replaces the first target. Position and rotation are separate
// optionals, so either can be asked for alone.
void RigidBody::movePosition(const Vec3& position) { targetPosition_ = position; }

// Normalised because a quaternion that is not of unit length would not be a pure rotation.
void RigidBody::moveRotation(const Quat& rotation) { targetRotation_ = glm::normalize(rotation); }

void RigidBody::onEnable() { world().subsystem<Physics>().bullet().add(*this); }

void RigidBody::onDisable() {
    if (auto* physics = world().findSubsystem<Physics>()) physics->bullet().remove(*this);
}

} // namespace mw
