#pragma once
// The physics world of one World, on Bullet. Each fixed step (after the behaviours' physics
// ticks) it takes up what the game changed in the scene, steps once by exactly the fixed step,
// writes the bodies' poses back to their objects and then tells behaviours about new trigger
// entries and new contacts. See docs/physics.md.
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

namespace mw {

class World;
class RigidBody;
class Collider;
class FixedJoint;

namespace detail {
class BulletWorld;
}

class Physics : public Subsystem {
public:
    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Starts as the scene's gravity at each scene load; a change acts on every body at once.
    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

    // Steps taken so far; during a step's contact events, the number of that step. Contacts
    // with the same number were found together.
    std::uint64_t stepCount() const { return steps_; }

    void fixedStep(double dt) override;
    void sceneLoaded() override;

private:
    friend class RigidBody;
    friend class Collider;
    friend class FixedJoint;
    detail::BulletWorld& bullet() { return *bullet_; }

    World& world_;
    std::unique_ptr<detail::BulletWorld> bullet_;
    std::uint64_t steps_ = 0;
};

} // namespace mw
