// After Bullet's step, and inside it: each body's pose goes back to its object, a kinematic
// body's move is turned into the speeds that take it there, and the forces the game asked for
// are handed over before the step.
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/World.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/RigidBody.h"

namespace mw::detail {

namespace {

bool sameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

// The nine values bit for bit (each row's unused fourth lane left out), told with one branch:
// it is asked for every moving body twice a step. Each row is four floats in memory, the fourth
// unused, so a row is compared whole and the fourth lane's answer dropped.
static_assert(sizeof(btVector3) == 4 * sizeof(float) && sizeof(btScalar) == sizeof(float));
bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
#if defined(__SSE2__)
    const auto row = [](const btMatrix3x3& m, int i) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const btScalar*>(m[i])));
    };
    const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(row(a, 0), row(b, 0)), _mm_cmpeq_epi32(row(a, 1), row(b, 1))),
                                       _mm_cmpeq_epi32(row(a, 2), row(b, 2)));
    return (_mm_movemask_ps(_mm_castsi128_ps(same)) & 0x7) == 0x7;
#else
    std::uint64_t differ = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar* ra = a[i];
        const btScalar* rb = b[i];
        std::uint64_t xa, xb;
        std::uint32_t ya, yb;
        std::memcpy(&xa, ra, sizeof xa);
        std::memcpy(&xb, rb, sizeof xb);
        std::memcpy(&ya, ra + 2, sizeof ya);
        std::memcpy(&yb, rb + 2, sizeof yb);
        differ |= (xa ^ xb) | (ya ^ yb);
    }
    return differ == 0;
#endif
}

// What the write-back needs of a body's parent, looked at once for all the bodies under it that
// come one after another in the write order (the cars under one group, the logs under another).
// None of it changes while the bodies are written: parents are written before their children,
// and writing a body changes no other's pose.
struct ParentFrame {
    const SceneObject* parent = nullptr;
    ObjectId id;
    std::uint64_t version = 0;
    const glm::mat4* inverse = nullptr;

    explicit ParentFrame(const SceneObject* p) : parent(p) {
        if (!p) return;
        id = p->id();
        version = p->poseVersion();
        inverse = &p->worldToLocal();
    }

    // As setPosition works a world position out under the parent.
    Vec3 local(const Vec3& p) const { return parent ? Vec3(*inverse * glm::vec4(p, 1)) : p; }
};

// Most bodies never turn (their rotation is frozen, or a kinematic one only slides): the same
// rotation under the same, unmoved parent gives the same local rotation, bit for bit, so it need
// not be worked out and written again.
bool rotationAsWritten(const BodySlot& s, const SceneObject& object, const ParentFrame& parent,
                       const btMatrix3x3& basis) {
    const BodySlot::WrittenRotation& w = s.writtenRotation;
    return w.known && w.parent == parent.id && w.parentVersion == parent.version && sameBits(w.basis, basis) &&
           sameBits(w.local, object.localRotation());
}

} // namespace

void BulletWorld::startKinematicMoves(btDynamicsWorld* dynamics, btScalar dt) {
    // Runs inside the step, after Bullet has set every kinematic body's velocity to zero.
    // The velocities are Bullet's calculateVelocity's, step for step; only its turn (axis and
    // angle, from the two rotations alone) is kept and worked out again only when either
    // rotation differs from the last move's, bit for bit: a body that only slides has the same
    // two every step. The angular velocity it gives is kept with it for the step it was worked
    // out over (the same turn over the same step gives the same values).
    auto& self = *static_cast<BulletWorld*>(dynamics->getWorldUserInfo());
    for (BodySlot* s : self.kinematicMoves_) {
        const btTransform& from = s->body->getWorldTransform();
        const btTransform& to = s->moveTarget;
        BodySlot::MoveTurn& turn = s->moveTurn;
        if (!turn.known || !sameBits(turn.from, from.getBasis()) || !sameBits(turn.to, to.getBasis())) {
            btTransformUtil::calculateDiffAxisAngle(from, to, turn.axis, turn.angle);
            turn.from = from.getBasis();
            turn.to = to.getBasis();
            turn.known = true;
            turn.velocity = turn.axis * turn.angle / dt;
            turn.dt = dt;
        } else if (!(turn.dt == dt)) {
            turn.velocity = turn.axis * turn.angle / dt;
            turn.dt = dt;
        }
        s->body->setLinearVelocity((to.getOrigin() - from.getOrigin()) / dt);
        s->body->setAngularVelocity(turn.velocity);
    }
}

void BulletWorld::applyForces() {
    sweptBodies_.clear();
    for (auto& s : bodies_) {
        if (!s->inWorld) continue;
        RigidBody& rb = *s->owner;
        if (!rb.isKinematic && rb.force_ != Vec3(0)) s->body->applyCentralForce(toBt(rb.force_));
        rb.force_ = Vec3(0);
        // A kinematic body's speed of impact is its move's, taken after the step; only a
        // dynamic one held on frozen axes or swept needs to know where the step began.
        if (s->applied.kinematic) continue;
        s->impactVelocity = toVec3(s->body->getLinearVelocity());
        if (s->anyFrozen || s->sweepRadius > 0) s->stepStartTransform = s->body->getWorldTransform();
        if (s->sweepRadius > 0) sweptBodies_.push_back(s.get());
    }
}

namespace {

// The solver honours the frozen axes only up to its tolerance; they are held exactly, in place.
void holdFrozenAxes(BodySlot& s) {
    btRigidBody& body = *s.body;
    const std::array<bool, 6>& freeze = s.applied.freeze;
    const btTransform& start = s.stepStartTransform;
    btTransform& t = body.getWorldTransform();
    btVector3 v = body.getLinearVelocity();
    btVector3 w = body.getAngularVelocity();
    btVector3& origin = t.getOrigin();
    const btVector3& startOrigin = start.getOrigin();
    if (freeze[0]) origin.setX(startOrigin.x()), v.setX(0);
    if (freeze[1]) origin.setY(startOrigin.y()), v.setY(0);
    if (freeze[2]) origin.setZ(startOrigin.z()), v.setZ(0);
    if (freeze[3]) w.setX(0);
    if (freeze[4]) w.setY(0);
    if (freeze[5]) w.setZ(0);
    if (freeze[3] && freeze[4] && freeze[5]) t.setBasis(start.getBasis());
    body.setWorldTransform(t); // (as Bullet's own setters would: its change count goes up)
    body.setInterpolationWorldTransform(t);
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
}

} // namespace

void BulletWorld::writeBack() {
    for (BodySlot* s : kinematicMoves_) {
        s->body->setWorldTransform(s->moveTarget);
        s->body->setInterpolationWorldTransform(s->moveTarget);
    }
    kinematicMoves_.clear();
    ParentFrame parent(nullptr);
    for (BodySlot* s : writeOrder_) {
        if (!s->inWorld) continue;
        btRigidBody& body = *s->body;
        if (s->applied.kinematic) {
            s->impactVelocity = toVec3(body.getLinearVelocity());
            if (!s->moved) continue;
        } else if (s->anyFrozen) {
            holdFrozenAxes(*s);
        }
        SceneObject& object = s->owner->object();
        const btTransform& t = body.getWorldTransform();
        // As setPosition works the local position out, with the parent the sync found; the world
        // pose, read back below, is kept worked out.
        if (s->parent != parent.parent) parent = ParentFrame(s->parent);
        object.setLocalPositionWorkedOut(parent.local(toVec3(t.getOrigin())));
        if (!rotationAsWritten(*s, object, parent, t.getBasis())) writeRotation(*s, object, s->parent, t.getBasis());
        s->lastPose.position = object.position();
        s->lastPose.rotation = object.rotation();
        s->seenPoseVersion = object.poseVersion();
    }
}

void BulletWorld::writeRotation(BodySlot& s, SceneObject& object, const SceneObject* parent, const btMatrix3x3& basis) {
    btQuaternion rotation;
    basis.getRotation(rotation);
    object.setRotation(toQuat(rotation));
    s.writtenRotation = {true, basis, object.localRotation(), parent ? parent->id() : ObjectId{},
                         parent ? parent->poseVersion() : 0};
}

} // namespace mw::detail
