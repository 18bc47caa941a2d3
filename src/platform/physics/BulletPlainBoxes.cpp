// Contacts of bodies whose shape is one plain box.
//
// Such a body used to be a compound of one box, and Bullet's compound collision did two things
// around the box test that the plain box test does not:
//  * it refreshed the pair's contact points against the bodies' current poses before the box
//    test, so points that no longer fit (a resting box turned on the spot by a teleport) were
//    dropped first and the box test refilled the manifold with today's points. The plain box
//    test adds its new points first and drops the stale ones after; with a full manifold the
//    new points can lose their places to stale ones that are then dropped, and a resting box
//    turned by a teleport is left without support for one step and falls;
//  * it let a pair's contact points go as soon as the two boxes' tight bounds stopped
//    overlapping, where the plain box test keeps them until they are farther apart than the
//    breaking distance.
// Both are done here, just before the step's collision detection, for every pair of plain
// boxes at least one of which is such a body, so that the contacts behave as they did while
// the compound walk is saved.
#include "platform/physics/BulletWorld.h"

namespace mw::detail {

namespace {

bool plainBoxBody(const btCollisionObject& o) {
    const auto* proxy = static_cast<const Proxy*>(o.getUserPointer());
    return proxy && proxy->plainBox;
}

bool boundsOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    btVector3 loA, hiA, loB, hiB;
    a.getCollisionShape()->getAabb(a.getWorldTransform(), loA, hiA);
    b.getCollisionShape()->getAabb(b.getWorldTransform(), loB, hiB);
    return TestAabbAgainstAabb2(loA, hiA, loB, hiB);
}

} // namespace

void BulletWorld::preparePlainBoxContacts() {
    // (The dispatcher's list read once: each of its getters is a virtual call.)
    const int manifolds = dispatcher_->getNumManifolds();
    btPersistentManifold* const* all = dispatcher_->getInternalManifoldPointer();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = all[i];
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        // A pair with a compound on either side is still the compound collision's to handle.
        if (!plainBoxBody(a) && !plainBoxBody(b)) continue;
        if (a.getCollisionShape()->isCompound() || b.getCollisionShape()->isCompound()) continue;
        if (boundsOverlap(a, b))
            m->refreshContactPoints(a.getWorldTransform(), b.getWorldTransform());
        else
            m->clearManifold();
    }
}

} // namespace mw::detail
