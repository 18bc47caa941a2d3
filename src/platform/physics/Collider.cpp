/*
 * Keeps a collider in the Bullet world for as long as it is enabled, and finds its body by
 * climbing the parent chain.
 */
#include "platform/physics/Collider.h"

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace mw {

RigidBody* Collider::attachedRigidBody() const {
    // A disabled body is passed over, and the climb goes on to the next ancestor.
    for (SceneObject* o = &object(); o; o = o->parent())
        if (RigidBody* body = o->getComponent<RigidBody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::onEnable() { world().subsystem<Physics>().bullet().add(*this); }

void Collider::onDisable() {
    if (auto* physics = world().findSubsystem<Physics>()) physics->bullet().remove(*this);
}

} // namespace mw
