#pragma once
// What a behaviour's onCollisionEnter hears: the other side of a new solid contact.
#include "platform/core/Math.h"

namespace mw {

class Collider;
class RigidBody;
class SceneObject;

// The pointers are good for the length of the call; keep a ref() to hold on to the object.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    SceneObject* object = nullptr;  // the other collider's own object
    RigidBody* rigidBody = nullptr; // the body the other collider moves with, if any
    Vec3 point{0, 0, 0};            // a contact point, in world space
    Vec3 normal{0, 0, 0};           // unit, pointing from the other collider toward this one
    // The other side's velocity minus this side's, as they were when the step began.
    Vec3 relativeVelocity{0, 0, 0};
};

} // namespace mw
