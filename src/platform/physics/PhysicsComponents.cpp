/*
 * Registers the physics component types with the shared component registry, so that they can be
 * created from scene data.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace mw {

void registerPhysicsComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<RigidBody>();
    registry.add<BoxCollider>();
    registry.add<FixedJoint>();
}

} // namespace mw
