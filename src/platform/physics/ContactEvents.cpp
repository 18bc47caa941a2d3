// Trigger entries and collision starts: after each step, the colliders that touch now and did
// not before are told, both sides, in the order of their serials.
//
// Two colliders touch when Bullet's narrowphase keeps at least one contact point for them.
// Boxes gain a point only when they really overlap (not when their bounding boxes do), and keep
// it until they are apart by more than Bullet's small breaking distance, so a pair resting
// face to face does not flicker in and out.
#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace mw::detail {

namespace {

struct Side {
    ComponentHandle collider;
    ComponentHandle body; // the body the collider moves with, if any
    Vec3 velocity{0, 0, 0};
};

struct ContactEvent {
    bool trigger = false;
    Side sides[2];
    Vec3 point{0, 0, 0};
    Vec3 normalOnFirst{0, 0, 0};
};

// A collider disabled, deactivated, removed or being destroyed by an earlier handler is out.
bool inPlay(const Component* c) { return c && live(*c) && c->isActiveAndEnabled(); }

void addBehaviours(const SceneObject& object, std::vector<ComponentHandle>& out) {
    for (const auto& c : object.components())
        if (dynamic_cast<Behaviour*>(c.get())) out.emplace_back(c.get());
}

// Behaviours may destroy, move or deactivate things, or add and remove colliders, from inside
// an event; so every handle is looked up again right before each call.
void deliver(const ContactEvent& e, int self) {
    const Side& mine = e.sides[self];
    const Side& theirs = e.sides[1 - self];
    const Collider* own = static_cast<const Collider*>(mine.collider.get());
    if (!inPlay(own)) return;
    std::vector<ComponentHandle> listeners;
    addBehaviours(own->object(), listeners);
    // A collider that moves with an ancestor's body speaks for that body too.
    if (const Component* body = mine.body.get(); body && &body->object() != &own->object())
        addBehaviours(body->object(), listeners);

    for (const ComponentHandle& h : listeners) {
        auto* behaviour = static_cast<Behaviour*>(h.get());
        auto* other = static_cast<Collider*>(theirs.collider.get());
        if (!behaviour || !inPlay(other) || !inPlay(mine.collider.get()) || !behaviour->object().activeInHierarchy())
            continue;
        if (e.trigger) {
            behaviour->onTriggerEnter(*other);
        } else {
            Collision c;
            c.collider = other;
            c.object = &other->object();
            c.rigidBody = static_cast<RigidBody*>(theirs.body.get());
            c.point = e.point;
            c.normal = self == 0 ? e.normalOnFirst : -e.normalOnFirst;
            c.relativeVelocity = theirs.velocity - mine.velocity;
            behaviour->onCollisionEnter(c);
        }
    }
}

} // namespace

void BulletWorld::findTouching() {
    touching_.clear();
    // (The dispatcher's list read once: each of its getters is a virtual call.)
    const int manifolds = dispatcher_->getNumManifolds();
    btPersistentManifold* const* all = dispatcher_->getInternalManifoldPointer();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = all[i];
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const auto* p0 = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
        const auto* p1 = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
        if (!p0 || !p1) continue;
        // Between two single boxes every point names the same pair: the first will do.
        const bool onePair = (!p0->isBody || p0->plainBox) && (!p1->isBody || p1->plainBox);
        const Collider* lastPair[2] = {nullptr, nullptr};
        for (int k = 0; k < (onePair ? 1 : points); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            Collider* c0 = p0->partAt(pt.m_index0);
            Collider* c1 = p1->partAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // A manifold's points nearly always name one pair; one point of it is enough.
            if (c0 == lastPair[0] && c1 == lastPair[1]) continue;
            lastPair[0] = c0;
            lastPair[1] = c1;
            const std::uint64_t s0 = c0->serial(), s1 = c1->serial();
            touching_.push_back({std::min(s0, s1), std::max(s0, s1), static_cast<std::uint32_t>(i),
                                 static_cast<std::uint32_t>(k)});
        }
    }
    // Manifolds come in a fixed order, so the point kept for each pair (the first found) is the
    // same every run. Ties go by the order found. Most steps the manifolds come in the order
    // of their pairs already, and the check costs less than the sort.
    if (!std::is_sorted(touching_.begin(), touching_.end())) std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) { return a.samePair(b); }),
                    touching_.end());
}

void BulletWorld::reportNewTouches() {
    findTouching();
    std::vector<ContactEvent> events;
    // Both lists are sorted by pair: one walk through the two finds the pairs new this step.
    auto before = touchingBefore_.begin();
    for (const Touch& t : touching_) {
        while (before != touchingBefore_.end() && before->pairBelow(t)) ++before;
        if (before != touchingBefore_.end() && before->samePair(t)) continue;
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(static_cast<int>(t.manifold));
        const auto* p0 = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
        const auto* p1 = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
        const btManifoldPoint& pt = m->getContactPoint(static_cast<int>(t.point));
        Collider* c0 = p0->partAt(pt.m_index0);
        Collider* c1 = p1->partAt(pt.m_index1);
        const bool swapped = c1->serial() < c0->serial(); // the lower serial is Bullet's second object
        Collider* colliders[2] = {swapped ? c1 : c0, swapped ? c0 : c1};
        RigidBody* bodies[2] = {swapped ? p1->body : p0->body, swapped ? p0->body : p1->body};
        ContactEvent e;
        e.trigger = p0->trigger || p1->trigger;
        for (int i = 0; i < 2; ++i) {
            e.sides[i].collider = ComponentHandle(colliders[i]);
            e.sides[i].body = ComponentHandle(bodies[i]);
            if (bodies[i] && bodies[i]->slot_) e.sides[i].velocity = bodies[i]->slot_->impactVelocity;
        }
        e.point = toVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
        // Bullet's normal points from its second object toward its first.
        const Vec3 normal = toVec3(pt.m_normalWorldOnB);
        e.normalOnFirst = swapped ? -normal : normal;
        events.push_back(e);
    }
    std::swap(touchingBefore_, touching_);

    for (const ContactEvent& e : events) {
        deliver(e, 0);
        deliver(e, 1);
    }
}

} // namespace mw::detail
