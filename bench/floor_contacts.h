#pragma once
// The floors' copy of the engine's contact rule, in bare Bullet: before a step, a pair's contact
// points are refreshed against the current poses while their bounds still meet, and dropped once
// they part, as Bullet's compound shapes do for their children. Without it a resting box turned
// by a teleport loses its support for a step, and the floor would simulate less than the game.
#include <btBulletDynamicsCommon.h>

inline void refreshOrClearContacts(btPersistentManifold& m) {
    const btCollisionObject& a = *m.getBody0();
    const btCollisionObject& b = *m.getBody1();
    btVector3 loA, hiA, loB, hiB;
    a.getCollisionShape()->getAabb(a.getWorldTransform(), loA, hiA);
    b.getCollisionShape()->getAabb(b.getWorldTransform(), loB, hiB);
    if (TestAabbAgainstAabb2(loA, hiA, loB, hiB))
        m.refreshContactPoints(a.getWorldTransform(), b.getWorldTransform());
    else
        m.clearManifold();
}
