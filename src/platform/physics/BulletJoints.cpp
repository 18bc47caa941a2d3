// Fixed joints as Bullet constraints, rebuilt whenever a weld's bodies or pose change.
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace mw::detail {

namespace {
// Error correction per step: high, so that a weld to a moving log does not lag behind it.
constexpr btScalar kWeldErp = 0.9f;
} // namespace

void BulletWorld::syncJoints() {
    for (auto& [serial, slot] : joints_) {
        JointSlot& j = *slot;
        FixedJoint& joint = *j.joint;
        BodySlot* a = nullptr;
        BodySlot* b = nullptr;
        bool ok = live(joint);
        if (ok) {
            a = bodyOn(joint.object());
            ok = a != nullptr;
            if (!ok && !joint.object().getComponent<RigidBody>() && !j.warned) {
                logLine("FixedJoint on '" + joint.object().name() + "': the object has no RigidBody to weld");
                j.warned = true;
            }
        }
        const ComponentHandle& partner = joint.connectedBody.handle();
        if (ok && partner.serial() != 0) {
            // A partner that is gone, or out of the world for now, holds nothing.
            RigidBody* other = joint.connectedBody.get();
            b = other && other->slot_ && other->slot_->inWorld ? other->slot_ : nullptr;
            if (b == a) {
                if (!j.warned)
                    logLine("FixedJoint on '" + joint.object().name() + "': connected to its own body; ignored");
                j.warned = true;
                b = nullptr;
            }
            ok = b != nullptr;
        }
        if (ok && (!joint.captured_ || !(joint.capturedFor_ == partner))) joint.capture();
        if (j.constraint && (!ok || j.a != a || j.b != b || j.version != joint.version_)) dropConstraint(j);
        if (!ok || j.constraint) continue;

        const btTransform inB(toBt(joint.anchorRotation_), toBt(joint.anchorPosition_));
        btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
        auto c = std::make_unique<btFixedConstraint>(*a->body, bodyB, btTransform::getIdentity(), inB);
        for (int axis = 0; axis < 6; ++axis) {
            c->setParam(BT_CONSTRAINT_STOP_ERP, kWeldErp, axis);
            c->setParam(BT_CONSTRAINT_STOP_CFM, 0, axis);
        }
        dynamics_->addConstraint(c.get(), true);
        if (b) {
            // Welded bodies no longer collide; contacts they had would fight the weld.
            btOverlappingPairCache* pairs = dynamics_->getPairCache();
            if (btBroadphasePair* pair = pairs->findPair(a->body->getBroadphaseHandle(), b->body->getBroadphaseHandle()))
                pairs->cleanOverlappingPair(*pair, dispatcher_.get());
        }
        j.a = a;
        j.b = b;
        j.version = joint.version_;
        j.constraint = std::move(c);
    }
}

void BulletWorld::dropConstraint(JointSlot& j) {
    if (!j.constraint) return;
    dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
}

void BulletWorld::dropConstraintsOf(BodySlot& s) {
    for (auto& [serial, j] : joints_)
        if (j->a == &s || j->b == &s) dropConstraint(*j);
}

} // namespace mw::detail
