#pragma once
// Gives the physics components the names scene files use for them.
namespace mw {

// RigidBody, BoxCollider, FixedJoint. Safe to call more than once.
void registerPhysicsComponents();

} // namespace mw
