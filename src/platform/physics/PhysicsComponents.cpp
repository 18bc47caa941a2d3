#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace mw {

void registerPhysicsComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<FixedJoint>("FixedJoint");
}

} // namespace mw
