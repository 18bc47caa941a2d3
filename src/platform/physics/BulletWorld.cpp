// The Bullet world's set-up, the pair filter, and components joining and leaving it.
#include "platform/physics/BulletWorld.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace mw::detail {

namespace {

// Goes from Bullet's broadphase proxy to our record through two untyped pointers, so each
// collision object put in the world must carry a Proxy, and nothing else, as its user pointer.
// Without one the result is null and the filter refuses the pair.
const Proxy* proxyOf(const btBroadphaseProxy* p) {
    const auto* object = static_cast<const btCollisionObject*>(p->m_clientObject);
    return object ? static_cast<const Proxy*>(object->getUserPointer()) : nullptr;
}

// Decides in the broadphase, so that pairs that may never touch cost nothing later.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Proxy* pa = proxyOf(a);
        const Proxy* pb = proxyOf(b);
        return pa && pb && world_.mayTouch(*pa, *pb);
    }

private:
    const BulletWorld& world_;
};

} // namespace

// Looks the serial up on the object and compares addresses, so a component already taken off its
// object counts as dead even while its memory is still there.
bool live(const Component& c) {
    const SceneObject& o = c.object();
    return !o.destroying() && o.componentBySerial(c.serial()) == &c;
}

BulletWorld::BulletWorld(World& world)
    : world_(world),
      filter_(std::make_unique<PairFilter>(*this)),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())) {
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // The last argument asks for the call before the tick's simulation, when the speeds set there
    // can still take effect; this comes back through getWorldUserInfo.
    dynamics_->setInternalTickCallback(&BulletWorld::startKinematicMoves, this, true);
    // Static colliders sleep and are refitted only when the game moves them.
    dynamics_->setForceUpdateAllAabbs(false);
    // Moving boxes' broadphase boxes reach half a size ahead, so that cars and logs need not
    // be re-sorted in the tree every step. Contacts are still decided by the narrowphase.
    broadphase_->setVelocityPrediction(0.5f);
    appliedMatrix_ = world.settings().collides;
    setGravity(world.settings().gravity);
}

// bodies_ and colliders_ are declared after dynamics_ and so are freed before it: everything is
// taken out by hand first, or Bullet would hold pointers to freed objects. Clearing slot_ keeps a
// RigidBody that outlives this world from pointing at a freed slot.
BulletWorld::~BulletWorld() {
    for (auto& [serial, j] : joints_) dropConstraint(*j);
    for (ColliderEntry& e : colliders_)
        if (e.slot) dynamics_->removeCollisionObject(e.slot->object.get());
    for (auto& s : bodies_) {
        leaveWorld(*s);
        s->owner->slot_ = nullptr;
    }
}

void BulletWorld::setGravity(const Vec3& g) {
    gravity_ = g;
    dynamics_->setGravity(toBt(g));
}

// The order of the tests matters. Triggers are let through before the question of who moves, so a
// trigger on a kinematic body still pairs with a static collider, while a solid part of that body
// does not.
bool BulletWorld::mayTouch(const Proxy& a, const Proxy& b) const {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false; // a body's own parts never meet
    if (!world_.settings().layersCollide(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return true;
    // Kinematic and static things push nothing and, solid, report nothing to each other.
    return a.dynamic || b.dynamic;
}

// --- joining and leaving ---

void BulletWorld::add(RigidBody& rb) {
    if (rb.slot_) return;
    for (RigidBody* other : rb.object().getComponents<RigidBody>())
        if (other != &rb && other->slot_) {
            logLine("RigidBody on '" + rb.object().name() + "': the object already has a body; this one is ignored");
            return;
        }
    // The slot lives on the heap, so the addresses given out below (slot_ and the user pointer)
    // stay good when bodies_ grows or shifts. The body is not in Bullet's world yet: inWorld stays
    // false until enterWorld.
    auto slot = std::make_unique<BodySlot>();
    BodySlot& s = *slot;
    s.owner = &rb;
    s.shape = std::make_unique<btCompoundShape>(false);
    // Mass 1 and unit inertia are only starting values. The null motion state means poses are read
    // and set on the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, s.shape.get(), btVector3(1, 1, 1));
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(&s.proxy);
    s.proxy.body = &rb;
    s.proxy.isBody = true;
    s.lastPose = {rb.object().position(), rb.object().rotation()};
    s.body->setWorldTransform(toBt(s.lastPose));
    s.body->setInterpolationWorldTransform(toBt(s.lastPose));
    // A velocity given before the body had a slot is handed to Bullet, then cleared in the
    // component so that it is held in one place only.
    s.body->setLinearVelocity(toBt(rb.velocity_));
    s.body->setAngularVelocity(toBt(rb.angularVelocity_));
    rb.velocity_ = rb.angularVelocity_ = Vec3(0);
    rb.slot_ = &s;
    // Keeps bodies_ in serial order whatever the order of joining: with 3 and 9 present, 5 goes
    // between them.
    const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), rb.serial(),
                                     [](const auto& b, std::uint64_t serial) { return b->owner->serial() < serial; });
    bodies_.insert(at, std::move(slot));
    writeOrderDirty_ = true;
    structureChanged_ = true;
}

// A body that was ignored by add has no slot and falls out at the search. For the others,
// constraints, the body itself and its followers leave Bullet before the erase frees the slot they
// refer to.
void BulletWorld::remove(RigidBody& rb) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b->owner == &rb; });
    if (it == bodies_.end()) return;
    BodySlot& s = **it;
    dropConstraintsOf(s);
    leaveWorld(s);
    dropFollowersOf(rb);
    // A body that leaves the world loses its motion and whatever it was about to get.
    rb.slot_ = nullptr;
    rb.velocity_ = rb.angularVelocity_ = rb.force_ = Vec3(0);
    rb.targetPosition_.reset();
    rb.targetRotation_.reset();
    bodies_.erase(it);
    // writeOrder_ holds raw slot pointers, so it must be rebuilt before it is walked again.
    writeOrderDirty_ = true;
    structureChanged_ = true;
}

namespace {
auto serialBelow = [](const ColliderEntry& e, std::uint64_t serial) { return e.serial < serial; };
} // namespace

void BulletWorld::add(Collider& c) {
    const auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c.serial(), serialBelow);
    if (at != colliders_.end() && at->serial == c.serial()) return;
    ColliderEntry entry;
    entry.serial = c.serial();
    entry.collider = &c;
    entry.object = &c.object();
    // The sync reads a box collider's center and size in place as one LocalBox.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c);
        box && reinterpret_cast<const unsigned char*>(&box->size) ==
                   reinterpret_cast<const unsigned char*>(&box->center) + sizeof(Vec3))
        entry.box = box;
    // Inserting shifts the entries after it, and statics_, visit_ and the slots' owned and
    // triggers lists name entries by index; the flag below has them looked up again.
    colliders_.insert(at, std::move(entry));
    structureChanged_ = true;
}

ColliderEntry* BulletWorld::colliderEntry(std::uint64_t serial) {
    const auto at = std::lower_bound(colliders_.begin(), colliders_.end(), serial, serialBelow);
    return at != colliders_.end() && at->serial == serial ? &*at : nullptr;
}

void BulletWorld::remove(Collider& c) {
    if (ColliderEntry* e = colliderEntry(c.serial())) {
        // The collision object must leave Bullet before the erase, which frees it along with the
        // entry.
        dropColliderSlot(*e);
        colliders_.erase(colliders_.begin() + (e - colliders_.data()));
        structureChanged_ = true;
    }
    // The body's compound still names it until the next sync rebuilds the shape.
    for (auto& s : bodies_) std::replace(s->proxy.parts.begin(), s->proxy.parts.end(), &c, static_cast<Collider*>(nullptr));
}

void BulletWorld::add(FixedJoint& joint) {
    // The lookup creates an empty record for a new serial; a joint added twice keeps its first
    // one.
    auto& slot = joints_[joint.serial()];
    if (!slot) {
        slot = std::make_unique<JointSlot>();
        slot->joint = &joint;
    }
}

void BulletWorld::remove(FixedJoint& joint) {
    auto it = joints_.find(joint.serial());
    if (it == joints_.end()) return;
    dropConstraint(*it->second);
    joints_.erase(it);
}

void BulletWorld::enterWorld(BodySlot& s) {
    if (s.inWorld) return;
    dynamics_->addRigidBody(s.body.get());
    // Set after the add, because Bullet puts a static body to sleep as it joins; from here on the
    // body is never deactivated.
    s.body->forceActivationState(DISABLE_DEACTIVATION);
    s.inWorld = true;
}

void BulletWorld::leaveWorld(BodySlot& s) {
    if (!s.inWorld) return;
    dynamics_->removeRigidBody(s.body.get());
    s.inWorld = false;
}

void BulletWorld::dropColliderSlot(ColliderEntry& e) {
    if (!e.slot) return;
    dynamics_->removeCollisionObject(e.slot->object.get());
    e.slot.reset();
    e.seen.set = false;
}

void BulletWorld::dropFollowersOf(const RigidBody& body) {
    for (ColliderEntry& e : colliders_)
        if (e.slot && e.slot->follows == &body) dropColliderSlot(e);
}

BodySlot* BulletWorld::bodyOn(const SceneObject& object) const {
    // The table may be shorter than the index; an index past its end means no body.
    const std::uint32_t index = object.id().index;
    return index < bodyByObjectIndex_.size() ? bodyByObjectIndex_[index] : nullptr;
}

BodySlot* BulletWorld::ownerOf(const SceneObject& object) const {
    // Starts at the object itself and climbs, so the nearest body wins: a collider under a child
    // with its own body belongs to the child, not to the grandparent's body.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (BodySlot* s = bodyOn(*o)) return s;
    return nullptr;
}

void BulletWorld::warn(BodySlot& s, const std::string& text) {
    // Only the last text is remembered: A, A, B, A is logged as A, B, A.
    if (s.warned == text) return;
    s.warned = text;
    logLine("RigidBody on '" + s.owner->object().name() + "': " + text);
}

// --- the step ---

void BulletWorld::step(double dt) {
    // The scene is read first, so that forces and contacts work on current poses. applyForces also
    // lists the bodies that sweepFastBodies may need, and the sweep comes before writeBack so that
    // its result is what the objects receive.
    syncFromScene(dt);
    applyForces();
    preparePlainBoxContacts();
    // With 0 as the most substeps, Bullet takes dt as a single step, with no time carried over and
    // so one tick callback per call. A dt of about zero simulates nothing.
    dynamics_->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    sweepFastBodies();
    writeBack();
    reportNewTouches();
}

} // namespace mw::detail
