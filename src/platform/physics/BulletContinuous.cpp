// Continuous collision for small, fast bodies. Bullet sweeps only bodies with a convex shape,
// and every body here is a compound of its boxes, so the sweep Bullet would make is made after
// the step: a body that moved farther than its sweep threshold is swept from where the step
// began to where it ended, with the sphere that fits inside its shape, and is put back where
// that sphere first met something solid. Its velocity is kept; the next step's contacts stop
// it there, as they would after Bullet's own sweep.
#include "platform/physics/BulletWorld.h"

namespace mw::detail {

namespace {

class FirstSolidInTheWay final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    FirstSolidInTheWay(const BulletWorld& world, btRigidBody& me, const btVector3& from, const btVector3& to,
                       btOverlappingPairCache& pairs)
        : ClosestConvexResultCallback(from, to), world_(world), me_(me), pairs_(pairs) {
        m_collisionFilterGroup = me.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = me.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &me_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        const auto* mine = static_cast<const Proxy*>(me_.getUserPointer());
        const auto* theirs = static_cast<const Proxy*>(other->getUserPointer());
        if (!mine || !theirs || theirs->trigger || !world_.mayTouch(*mine, *theirs)) return false;
        // Something the body already touches is the contacts' business, not the sweep's.
        if (btBroadphasePair* pair = pairs_.findPair(me_.getBroadphaseHandle(), proxy); pair && pair->m_algorithm) {
            btManifoldArray manifolds;
            pair->m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                if (manifolds[i]->getNumContacts() > 0) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        if (!hit.m_hitCollisionObject->hasContactResponse()) return 1;
        const btVector3 normal = normalInWorldSpace
                                     ? hit.m_hitNormalLocal
                                     : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        // Only what the body runs into, not what it slides along or moves away from.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

private:
    const BulletWorld& world_;
    btRigidBody& me_;
    btOverlappingPairCache& pairs_;
};

} // namespace

void BulletWorld::sweepFastBodies() {
    // The bodies applyForces found swept (dynamic, in the world, with a radius) as the step began.
    for (BodySlot* s : sweptBodies_) {
        btRigidBody& body = *s->body;
        const btScalar radius = s->sweepRadius;
        if (!s->inWorld || s->applied.kinematic || radius <= 0) continue;
        const btVector3 from = s->stepStartTransform.getOrigin();
        btTransform end = body.getWorldTransform();
        const btVector3 to = end.getOrigin();
        if ((to - from).length2() <= radius * radius) continue;
        btSphereShape sphere(radius);
        FirstSolidInTheWay first(*this, body, from, to, *dynamics_->getPairCache());
        dynamics_->convexSweepTest(&sphere, btTransform(btMatrix3x3::getIdentity(), from),
                                   btTransform(btMatrix3x3::getIdentity(), to), first);
        if (!first.hasHit() || first.m_closestHitFraction >= 1) continue;
        end.setOrigin(from.lerp(to, first.m_closestHitFraction));
        body.setWorldTransform(end);
        body.setInterpolationWorldTransform(end);
    }
}

} // namespace mw::detail
