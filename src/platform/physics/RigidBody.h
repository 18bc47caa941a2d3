#pragma once
// A body that Physics moves: dynamic (falls, is pushed, slides) or kinematic (moved by the game
// with movePosition / moveRotation, and carries what rests on it). Its shape is the solid
// colliders on its own object and on the descendants that have no body of their own.
//
// The fields may be changed at any time; the next physics step picks the changes up.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace mw {

namespace detail {
struct BodySlot;
class BulletWorld;
} // namespace detail

class RigidBody : public Component {
public:
    float mass = 1;
    // Linear damping: each step the velocity is multiplied by 1 / (1 + drag * dt) before the
    // step's forces and contacts act. angularDrag does the same to the spin.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Frozen axes are world axes: the body neither moves along nor turns about them.
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
    // Continuous collision: a small dynamic body that would cross more than half its own size
    // in one step is swept there first and stopped at what it would meet, so it cannot pass
    // through thin ground or a thin wall. The sweep's size comes from the body's solid shape;
    // bodies bigger than kContinuousCollisionSize, kinematic ones and those with no solid
    // shape are never swept. Turn it off for a small body that should tunnel.
    bool continuousCollision = true;
    static constexpr float kContinuousCollisionSize = 2;
    // Off: the body's solid contacts are found and reported as ever, but they push neither it
    // nor what it meets. It keeps the course its velocity and forces give it, and what runs
    // into it goes through. For a light body on a set course that only reports what it meets
    // (a vehicle of a lane, a few grams so that one push gives it its speed, which a frog it
    // hits would otherwise stop dead). Such a body is never swept.
    bool contactResponse = true;

private:
    // What every physics step reads of a body (the fields above, the slot, the forces and the
    // moves asked for) lies together, right after the fields, so that it takes as few cache
    // lines as it can: the sync and the forces walk every body each step.
    friend class detail::BulletWorld;
    detail::BodySlot* slot_ = nullptr; // set while the body is in the physics world
    Vec3 force_{0, 0, 0};
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;

public:
    static void bind(Fields<RigidBody>& f);

    // World-space velocity; a kinematic body reports how fast its moves carry it.
    Vec3 velocity() const;
    // Takes effect at once (frozen axes stay still). No effect on a kinematic body.
    void setVelocity(const Vec3& v);
    // World-space spin in radians per second.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    // A continuous force in newtons: over the next step the velocity changes by force * dt / mass.
    // Forces add up until that step and are then cleared. Ignored on a kinematic body.
    void addForce(const Vec3& force);

    // Kinematic bodies: the body travels to this pose during the next step, dragging what rests
    // on it. On a dynamic body it is a teleport at the next step.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);

    void setKinematic(bool on) { isKinematic = on; }
    void setUseGravity(bool on) { useGravity = on; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::BulletWorld;
    // Kept while the body is out of the world, given to it when it enters.
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
};

} // namespace mw
