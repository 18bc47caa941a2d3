// Keeping Bullet in line with the scene: before a step, whatever the game moved, added or
// changed is handed to Bullet (the poses going back after it: BulletWriteBack.cpp).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace mw::detail {

namespace {

// Bullet multiplies the two surfaces' values: every pair gets friction 0.6 and a twisting
// friction of 0.2 m (the lever of the torque that holds a body against spinning on what it
// rests on, per unit of load).
constexpr btScalar kSurfaceFriction = 0.7745967f;
constexpr btScalar kSurfaceSpinningFriction = 0.4472136f;
// Bullet applies the twisting friction only where rolling friction is on; this much (1e-6 m a
// pair) is there to switch it on and slows nothing that rolls.
constexpr btScalar kSurfaceRollingFriction = 1e-3f;
// A box scaled to nothing still needs a shape Bullet can handle.
constexpr float kMinHalfExtent = 1e-4f;
constexpr float kMinMass = 1e-3f;

// The twisting friction matters most to a body whose tilt is frozen: the solver may then put
// its whole load on one contact point, where plain friction can't stop it from turning about
// that point, and a frog landing on a drifting log would slowly wheel off it.
void setSurface(btCollisionObject& object) {
    object.setFriction(kSurfaceFriction);
    object.setSpinningFriction(kSurfaceSpinningFriction);
    object.setRollingFriction(kSurfaceRollingFriction);
}

Pose scenePose(const SceneObject& o) { return {o.position(), o.rotation()}; }

// The word of a run of bytes at an offset, read whole (as many bytes as W has).
template <class W> W wordAt(const void* p, std::size_t offset) {
    W w;
    std::memcpy(&w, static_cast<const unsigned char*>(p) + offset, sizeof w);
    return w;
}

// Whether two runs of N bytes are alike, told in words with one branch: the sync asks it of
// every box, scale and local pose it has kept, every step.
template <std::size_t N> [[gnu::always_inline]] inline bool sameBytes(const void* a, const void* b) {
    static_assert(N >= 8 && N % 2 == 0, "whole words, then a short tail");
    std::uint64_t differ = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((differ |= wordAt<std::uint64_t>(a, I * 8) ^ wordAt<std::uint64_t>(b, I * 8)), ...);
    }(std::make_index_sequence<N / 8>{});
    // The tail as one overlapping word ending at the last byte.
    if constexpr (N % 8 != 0) differ |= wordAt<std::uint64_t>(a, N - 8) ^ wordAt<std::uint64_t>(b, N - 8);
    return differ == 0;
}

// Whether a kept value equals the one now there, as == finds it (what the sync goes by). Floats
// alike bit for bit are equal unless one is NaN, so when the kept value holds none (keptOrdered:
// it equals itself) the same bits answer at once; anything else is asked of ==.
static_assert(sizeof(Collider::LocalBox) == 2 * sizeof(Vec3), "a box is its center and size side by side");

template <class T> [[gnu::always_inline]] inline bool alike(const T& kept, const T& now, bool keptOrdered) {
    static_assert(sizeof(T) % sizeof(float) == 0, "a run of floats without padding");
    return (keptOrdered && sameBytes<sizeof(T)>(&kept, &now)) || kept == now;
}

// a * b, bit for bit as btTransform's operator* has it in Bullet's scalar header code (each basis
// element the same three products summed in the same order, the origin by Bullet's own code),
// the basis a row at a time in four lanes: every follower is placed with it every step.
btTransform product(const btTransform& a, const btTransform& b) {
#if defined(__SSE2__) && !defined(BT_USE_SSE_IN_API) && !defined(BT_USE_DOUBLE_PRECISION)
    const btMatrix3x3& m1 = a.getBasis();
    const btMatrix3x3& m2 = b.getBasis();
    // Element (i, j) is m2[0][j] * m1[i].x + m2[1][j] * m1[i].y + m2[2][j] * m1[i].z (tdotx and
    // the others); a btVector3 holds four floats, the fourth left out of the result.
    const __m128 r0 = _mm_loadu_ps(&m2[0].x());
    const __m128 r1 = _mm_loadu_ps(&m2[1].x());
    const __m128 r2 = _mm_loadu_ps(&m2[2].x());
    float row[3][4];
    for (int i = 0; i < 3; ++i) {
        const btVector3& v = m1[i];
        const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r0, _mm_set1_ps(v.x())), _mm_mul_ps(r1, _mm_set1_ps(v.y()))),
                                      _mm_mul_ps(r2, _mm_set1_ps(v.z())));
        _mm_storeu_ps(row[i], sum);
    }
    return btTransform(btMatrix3x3(row[0][0], row[0][1], row[0][2], row[1][0], row[1][1], row[1][2], row[2][0],
                                   row[2][1], row[2][2]),
                       a(b.getOrigin()));
#else
    return a * b;
#endif
}

// A box collider's box read in place; any other shape's asked for.
Collider::LocalBox boxOf(const ColliderEntry& e) {
    return e.box ? Collider::LocalBox{e.box->center, e.box->size} : e.collider->localBox();
}

// Whether an object's local pose equals a kept one, as alike tells it; compared where it lies when
// the object keeps its position, rotation and scale side by side, as a LocalPose has them.
[[gnu::always_inline]] inline bool localPoseIs(const SceneObject& o, const LocalPose& kept, bool keptOrdered) {
    static_assert(sizeof(LocalPose) == 2 * sizeof(Vec3) + sizeof(Quat), "position, rotation, scale side by side");
    const Vec3& position = o.localPosition();
    const Quat& rotation = o.localRotation();
    const Vec3& scale = o.localScale();
    const auto* at = reinterpret_cast<const unsigned char*>(&position);
    if (keptOrdered && reinterpret_cast<const unsigned char*>(&rotation) == at + sizeof(Vec3) &&
        reinterpret_cast<const unsigned char*>(&scale) == at + sizeof(Vec3) + sizeof(Quat) &&
        sameBytes<sizeof(LocalPose)>(&kept, at))
        return true;
    return kept == LocalPose{position, rotation, scale};
}

// Whether the collider's box equals a kept one, as alike tells it; a box collider's center and
// size, side by side as in a LocalBox (the entry has e.box only then), compared where they lie.
[[gnu::always_inline]] inline bool boxIs(const ColliderEntry& e, const Collider::LocalBox& kept, bool keptOrdered) {
    if (e.box && keptOrdered && sameBytes<sizeof(Collider::LocalBox)>(&kept, &e.box->center)) return true;
    return kept == boxOf(e);
}

int depthOf(const SceneObject& o) {
    int depth = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// A collider's box in the frame of an ancestor's (or its own object's) position and rotation,
// from the frame's scale and the local poses below it (the collider's object first). It is
// built from those alone, so it stays exactly the same while the frame moves and is not taken
// for a change every step.
Pose boxInFrame(const Vec3& frameScale, const std::vector<LocalPose>& chain, const Vec3& center) {
    glm::mat4 m = glm::scale(glm::mat4(1), frameScale);
    Quat r{1, 0, 0, 0};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        m = m * glm::translate(glm::mat4(1), it->position) * glm::mat4_cast(it->rotation) *
            glm::scale(glm::mat4(1), it->scale);
        r = r * it->rotation;
    }
    return {Vec3(m * glm::vec4(center, 1)), glm::normalize(r)};
}

// The collider's object's world scale, multiplied down from the frame's in the order its world
// pose multiplies it, so the same value without working the object's world pose out.
Vec3 scaleBelow(const Vec3& frameScale, const std::vector<LocalPose>& chain) {
    Vec3 scale = frameScale;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) scale = scale * it->scale;
    return scale;
}

Pose boxInWorld(const SceneObject& object, const Vec3& center) {
    return {Vec3(object.localToWorld() * glm::vec4(center, 1)), object.rotation()};
}

Vec3 halfExtentsAt(const Vec3& scale, const Vec3& size) {
    return glm::max(glm::abs(size * scale) * 0.5f, Vec3(kMinHalfExtent));
}

Vec3 halfExtentsOf(const SceneObject& object, const Vec3& size) { return halfExtentsAt(object.lossyScale(), size); }

// Bullet's damping d scales the velocity by (1 - d)^dt each step; this d makes that factor
// 1 / (1 + drag * dt).
btScalar bulletDamping(float drag, double dt) {
    if (!(drag > 0) || dt <= 0) return 0;
    return static_cast<btScalar>(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt));
}

btVector3 freeAxes(bool x, bool y, bool z) { return {x ? 0.f : 1.f, y ? 0.f : 1.f, z ? 0.f : 1.f}; }

// The radius of the sphere that fits inside a small dynamic body's solid shape: the engine
// sweeps the body's motion with it once the body moves farther in a step than that radius.
// Zero for anything that is not swept. Bullet's own sweep is left off: it takes only convex
// shapes, so it would sweep a body of one box and not one of several.
btScalar sweepRadius(const btCollisionShape& shape, bool hasShape, bool wanted) {
    if (!wanted || !hasShape) return 0;
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    if (size.x() > RigidBody::kContinuousCollisionSize || size.y() > RigidBody::kContinuousCollisionSize ||
        size.z() > RigidBody::kContinuousCollisionSize)
        return 0;
    return std::min({size.x(), size.y(), size.z()}) / 2;
}

// A static collider whose object has not moved and whose box and kind are as they were: the
// sync has nothing to do for it, and most colliders of a stage are such.
// (Read from the entry's copy of what the static slot was placed from: see ColliderEntry::seen.)
[[gnu::always_inline]] inline bool unchangedStatic(const ColliderEntry& e) {
    const ColliderEntry::StaticSeen& k = e.seen;
    if (!k.set) return false;
    const SceneObject& object = *e.object;
    return k.poseVersion == object.poseVersion() && k.trigger == e.collider->isTrigger && k.layer == object.layer() &&
           boxIs(e, k.box, k.boxOrdered);
}

// Takes the copy of what a static slot was just placed from.
void keepSeen(ColliderEntry& e) {
    const ColliderSlot& s = *e.slot;
    e.seen = {s.seenPoseVersion, s.seenBox, s.proxy.layer, !s.follows, s.proxy.trigger, s.seenBoxOrdered};
}

// Whether the body's next part is as its compound was built with it, told without working
// anything out: a box on the body's own object (the usual case) depends only on the box and the
// body's scale, so while those are as they were when it was worked out, so is the part.
bool partAsBuilt(const ColliderEntry& e, const BodySlot& s) {
    if (s.partsDiverged || s.partsMatched >= s.built.size()) return false;
    const Part& built = s.built[s.partsMatched];
    const BoxInFrame* f = e.inFrame.get();
    const SceneObject& frame = s.owner->object();
    return f && built.serial == e.serial && built.boxVersion == f->version && f->frame == &frame && f->chain.empty() &&
           alike(f->frameScale, frame.lossyScale(), f->ordered) && boxIs(e, f->box, f->ordered);
}

// RigidBody's plain fields from mass to contactResponse: floats then bools, declared in that
// order under one access, so they lie in one run of bytes with nothing between them.
const unsigned char* fieldsStart(const RigidBody& rb) { return reinterpret_cast<const unsigned char*>(&rb.mass); }

std::size_t fieldsLength(const RigidBody& rb) {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&rb.contactResponse) + 1 - fieldsStart(rb));
}

// The same bytes give the same values, so the same wanted settings as when they were kept, and
// those matched what was applied.
[[gnu::always_inline]] inline bool sameFields(const BodySlot& s, double dt) {
    const RigidBody& rb = *s.owner;
    return s.fieldBytesKnown && s.applied.dt == dt && s.applied.layer == rb.object().layer() &&
           sameBytes<sizeof(s.fieldBytes)>(fieldsStart(rb), s.fieldBytes.data());
}

void keepFields(BodySlot& s) {
    const RigidBody& rb = *s.owner;
    s.fieldBytesKnown = fieldsLength(rb) == sizeof(s.fieldBytes) && s.applied == s.applied;
    if (s.fieldBytesKnown) std::memcpy(s.fieldBytes.data(), fieldsStart(rb), sizeof(s.fieldBytes));
}

// Whether nothing of what settle kept of the body has changed since.
[[gnu::always_inline]] inline bool unchangedSinceSettled(const BodySlot& s, double dt) {
    // As the sync would find it: the fields as applied, and each part as built (a trigger still
    // one, a solid box still solid, of the same box at the same scale).
    if (!s.settled || !sameFields(s, dt)) return false;
    const Vec3 scale = s.owner->object().lossyScale();
    for (const BodySlot::WatchedCollider& w : s.watched) {
        if (w.box->isTrigger != w.trigger) return false;
        if (w.trigger) continue;
        // The box read where it lies (see boxIs). Alike bit for bit, or else equal as == finds them.
        if (w.ordered && sameBytes<sizeof(Collider::LocalBox)>(&w.seenBox, &w.box->center) &&
            sameBytes<sizeof(Vec3)>(&w.seenScale, &scale))
            continue;
        if (!(w.seenBox == Collider::LocalBox{w.box->center, w.box->size} && w.seenScale == scale)) return false;
    }
    return true;
}

} // namespace

// Inlined in the sync's walk through the bodies, where a moving one passes every step.
[[gnu::always_inline]] inline void BulletWorld::syncBodyPose(BodySlot& s) {
    RigidBody& rb = *s.owner;
    btRigidBody& body = *s.body;
    s.moved = false;
    const SceneObject& object = rb.object();
    if (object.poseVersion() != s.seenPoseVersion) {
        const Pose scene = scenePose(object);
        if (scene != s.lastPose) {
            // The game put the object somewhere: a teleport, which keeps the velocity.
            body.setWorldTransform(toBt(scene));
            body.setInterpolationWorldTransform(toBt(scene));
            s.lastPose = scene;
        }
        s.seenPoseVersion = object.poseVersion();
    }
    if (!rb.targetPosition_ && !rb.targetRotation_) return;
    // A kinematic body's target is worked out where the move keeps it.
    btTransform dynamicTarget;
    btTransform& target = rb.isKinematic ? s.moveTarget : dynamicTarget;
    target = body.getWorldTransform();
    if (rb.targetPosition_) target.setOrigin(toBt(*rb.targetPosition_));
    if (rb.targetRotation_) target.setRotation(toBt(*rb.targetRotation_));
    rb.targetPosition_.reset();
    rb.targetRotation_.reset();
    if (rb.isKinematic) {
        // Bullet would put a kinematic body at its target before the solve, so that whatever
        // is welded to it or resting on it sees the whole move as an error to correct. Instead
        // it stays where it is for the step, moving at the speed that takes it to the target.
        s.moved = true;
        kinematicMoves_.push_back(&s);
    } else {
        body.setWorldTransform(target);
        body.setInterpolationWorldTransform(target);
    }
}

void BulletWorld::syncFromScene(double dt) {
    if (world_.settings().collides != appliedMatrix_) {
        appliedMatrix_ = world_.settings().collides;
        refilterAll();
    }

    // Bodies first: followers and compounds are placed against the bodies' new poses.
    const bool lookAgain = structureChanged_ || world_.structureVersion() != structureSeen_;
    if (lookAgain) {
        for (std::uint32_t index : bodyIndicesSet_) bodyByObjectIndex_[index] = nullptr;
        bodyIndicesSet_.clear();
    }
    visit_.clear();
    for (auto& s : bodies_) {
        s->passedOver = false;
        if (lookAgain) {
            s->owned.clear();
            s->live = live(*s->owner);
            if (s->live) {
                const std::uint32_t index = s->owner->object().id().index;
                if (index >= bodyByObjectIndex_.size()) bodyByObjectIndex_.resize(index + 1, nullptr);
                // Two bodies on one object: the older one stands for it, as it did when the
                // first was added.
                if (!bodyByObjectIndex_[index]) {
                    bodyByObjectIndex_[index] = s.get();
                    bodyIndicesSet_.push_back(index);
                }
                s->standsForObject = bodyByObjectIndex_[index] == s.get();
                s->parent = s->owner->object().parent();
                const int depth = depthOf(s->owner->object());
                if (depth != s->depth) {
                    s->depth = depth;
                    writeOrderDirty_ = true;
                }
            }
        }
        if (!s->live) {
            s->standsForObject = false;
            dropConstraintsOf(*s);
            leaveWorld(*s);
            continue;
        }
        // Most steps nothing of a settled body's parts and fields changed: it is passed over
        // below, its compound and set-up left as they are.
        s->passedOver = !lookAgain && unchangedSinceSettled(*s, dt);
        // Between looks (see below): the colliders of this body the sync must visit.
        if (!lookAgain) {
            const std::vector<std::uint32_t>& mine = s->passedOver ? s->triggers : s->owned;
            if (!mine.empty()) visit_.insert(visit_.end(), mine.begin(), mine.end());
        }
        // Most steps a body is where the last step wrote it, and no move is asked for.
        const RigidBody& rb = *s->owner;
        if (rb.object().poseVersion() == s->seenPoseVersion && !rb.targetPosition_ && !rb.targetRotation_) {
            s->moved = false;
            continue;
        }
        syncBodyPose(*s);
    }
    if (writeOrderDirty_) {
        writeOrder_.clear();
        for (auto& s : bodies_) writeOrder_.push_back(s.get());
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                         [](const BodySlot* a, const BodySlot* b) { return a->depth < b->depth; });
        writeOrderDirty_ = false;
    }

    if (lookAgain) {
        // Every entry, in serial order, finding again who is live and which body each stands under.
        statics_.clear();
        for (std::size_t index = 0; index < colliders_.size(); ++index) {
            ColliderEntry& e = colliders_[index];
            e.live = live(*e.collider);
            e.owner = e.live ? ownerOf(*e.object) : nullptr;
            const auto at = static_cast<std::uint32_t>(index);
            if (e.owner)
                e.owner->owned.push_back(at);
            else if (e.live)
                statics_.push_back(at);
            syncEntry(e);
        }
    } else {
        // Between looks the same entries are live under the same bodies, and a dead one has
        // nothing left to drop (its collision object went at the look that found it so). The
        // entries with something to do are a static one that changed, every one standing under
        // a body that is not passed over, and a passed-over body's triggers, which follow it;
        // they are synced in serial order, as a walk through them all would.
        // (The bodies' colliders were listed as the bodies were gone through, above.)
        for (std::uint32_t index : statics_)
            if (!unchangedStatic(colliders_[index])) visit_.push_back(index);
        if (visit_.size() > 1) std::sort(visit_.begin(), visit_.end());
        for (std::uint32_t index : visit_) syncEntry(colliders_[index]);
    }
    structureChanged_ = false;
    structureSeen_ = world_.structureVersion();

    for (auto& s : bodies_) {
        if (s->passedOver) continue;
        // Most steps a body's boxes and fields are as they were: nothing to rebuild or apply.
        const bool sameParts = !s->partsDiverged && s->partsMatched == s->built.size();
        if (!sameParts && !s->partsDiverged) // fewer parts than built, the first ones as they were
            s->wanted.assign(s->built.begin(), s->built.begin() + static_cast<std::ptrdiff_t>(s->partsMatched));
        s->partsMatched = 0;
        s->partsDiverged = false;
        if (!s->standsForObject) { // on its way out of the scene
            s->wanted.clear();
            s->settled = false;
            continue;
        }
        if (!sameParts) buildCompound(*s);
        if (!s->configured || !sameFields(*s, dt)) {
            if (const BodySlot::Applied want = wantedSettings(*s->owner, dt); !s->configured || !(want == s->applied))
                configure(*s, want);
            keepFields(*s);
        }
        if (!s->inWorld) enterWorld(*s);
        s->settled = settle(*s);
    }
    syncJoints();
}

bool BulletWorld::settle(BodySlot& s) const {
    // Settled: every solid part is a box on the body's own object, in the compound as worked out
    // from its box and the body's scale (so a later sync would find it as built from those two
    // alone, see partAsBuilt), the parts are all there are, and the fields are applied.
    s.watched.clear();
    s.triggers.clear();
    if (!s.standsForObject || !s.inWorld || !s.configured || !s.fieldBytesKnown) return false;
    const SceneObject& frame = s.owner->object();
    std::size_t k = 0;
    for (std::uint32_t index : s.owned) {
        const ColliderEntry& e = colliders_[index];
        if (!e.box) return false;
        if (e.collider->isTrigger) {
            s.watched.push_back({e.box, true, false, {}, {}});
            s.triggers.push_back(index);
            continue;
        }
        const BoxInFrame* f = e.inFrame.get();
        if (!f || f->frame != &frame || !f->chain.empty() || k >= s.built.size() || s.built[k].serial != e.serial ||
            s.built[k].boxVersion != f->version)
            return false;
        s.watched.push_back({e.box, false, f->ordered, f->box, f->frameScale});
        ++k;
    }
    return k == s.built.size();
}


void BulletWorld::syncEntry(ColliderEntry& e) {
    if (!e.live) {
        dropColliderSlot(e);
        return;
    }
    Collider* c = e.collider;
    BodySlot* owner = e.owner;
    if (owner && !c->isTrigger) {
        if (owner->passedOver) return;
        if (e.slot) dropColliderSlot(e);
        if (partAsBuilt(e, *owner)) {
            ++owner->partsMatched;
            return;
        }
        const BoxInFrame& f = boxInBodyFrame(e, owner->owner->object());
        wantPart(*owner, {e.serial, c, f.local, f.halfExtents, f.version});
    } else if (owner || !unchangedStatic(e)) {
        if (!owner) e.inFrame.reset();
        syncCollider(e, owner);
    }
}

void BulletWorld::wantPart(BodySlot& s, const Part& part) {
    // Most steps every part is as built: it is only counted, and the list of wanted parts is made
    // once one differs.
    if (!s.partsDiverged && s.partsMatched < s.built.size()) {
        Part& built = s.built[s.partsMatched];
        // The same collider's box from the same working-out has the same values.
        const bool same = built.serial == part.serial && built.boxVersion == part.boxVersion;
        if (same || built == part) {
            built.boxVersion = part.boxVersion;
            ++s.partsMatched;
            return;
        }
    }
    if (!s.partsDiverged) {
        s.wanted.assign(s.built.begin(), s.built.begin() + static_cast<std::ptrdiff_t>(s.partsMatched));
        s.partsDiverged = true;
    }
    s.wanted.push_back(part);
}


const BoxInFrame& BulletWorld::boxInBodyFrame(ColliderEntry& entry, const SceneObject& frame) {
    if (!entry.inFrame) entry.inFrame = std::make_unique<BoxInFrame>();
    BoxInFrame& f = *entry.inFrame;
    const SceneObject& object = *entry.object;
    const Vec3 frameScale = frame.lossyScale();
    bool same = f.frame == &frame && alike(f.frameScale, frameScale, f.ordered) && boxIs(entry, f.box, f.ordered);
    std::size_t depth = 0;
    for (const SceneObject* o = &object; same && o && o != &frame; o = o->parent(), ++depth)
        same = depth < f.chain.size() && localPoseIs(*o, f.chain[depth], f.ordered);
    if (same && depth == f.chain.size()) return f;
    const Collider::LocalBox box = boxOf(entry);

    f.frame = &frame;
    f.frameScale = frameScale;
    f.box = box;
    f.chain.clear();
    for (const SceneObject* o = &object; o && o != &frame; o = o->parent())
        f.chain.push_back({o->localPosition(), o->localRotation(), o->localScale()});
    f.ordered = frameScale == frameScale && box == box &&
                std::all_of(f.chain.begin(), f.chain.end(), [](const LocalPose& p) { return p == p; });
    f.local = boxInFrame(frameScale, f.chain, box.center);
    f.localTransform = toBt(f.local);
    f.halfExtents = halfExtentsAt(scaleBelow(frameScale, f.chain), box.size);
    f.version = ++boxVersions_;
    return f;
}

void BulletWorld::syncCollider(ColliderEntry& entry, BodySlot* owner) {
    Collider& c = *entry.collider;
    const SceneObject& object = c.object();
    const bool trigger = c.isTrigger;
    const int layer = object.layer();
    RigidBody* follows = owner ? owner->owner : nullptr;
    if (owner) {
        // A follower: placed against its body every step.
        const BoxInFrame& f = boxInBodyFrame(entry, owner->owner->object());
        const btTransform pose = product(owner->body->getWorldTransform(), f.localTransform);
        if (ColliderSlot* s = entry.slot.get();
            s && s->follows == follows && s->proxy.trigger == trigger && s->proxy.layer == layer && s->halfExtents == f.halfExtents) {
            s->object->setWorldTransform(pose);
            return;
        }
        dropColliderSlot(entry);
        makeColliderSlot(entry, follows, f.halfExtents, Pose{}, pose);
        return;
    }
    const Collider::LocalBox box = boxOf(entry);
    const Vec3 half = halfExtentsOf(object, box.size);
    const Pose scene = boxInWorld(object, box.center);
    const btTransform pose = toBt(scene);

    if (entry.slot) {
        ColliderSlot& s = *entry.slot;
        if (!s.follows && s.proxy.trigger == trigger && s.proxy.layer == layer) {
            const bool resized = s.halfExtents != half;
            if (resized) resizeInPlace(s, half);
            if (resized || scene != s.pose) {
                s.pose = scene;
                s.object->setWorldTransform(pose);
                dynamics_->updateSingleAabb(s.object.get());
            }
            s.seenPoseVersion = object.poseVersion();
            s.seenBox = box;
            s.seenBoxOrdered = box == box;
            keepSeen(entry);
            return;
        }
        // Anything else that changed alters what it may touch: it enters Bullet afresh.
        dropColliderSlot(entry);
    }
    makeColliderSlot(entry, nullptr, half, scene, pose);
    entry.slot->seenPoseVersion = object.poseVersion();
    entry.slot->seenBox = box;
    entry.slot->seenBoxOrdered = box == box;
    keepSeen(entry);
}

void BulletWorld::resizeInPlace(ColliderSlot& s, const Vec3& half) {
    // A box that only changed size (the gift boxes pulse) keeps its place in Bullet and its
    // pairs; taking it out and putting it back each step cost more than the rest of its sync.
    // Its pairs' contact points were found for the old size and would linger, held at the old
    // faces, so they go, as a box entering afresh has none: the step's narrowphase finds today's.
    dynamics_->getPairCache()->cleanProxyFromPairs(s.object->getBroadphaseHandle(), dispatcher_.get());
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    s.object->setCollisionShape(shape.get());
    s.shape = std::move(shape);
    s.halfExtents = half;
}

void BulletWorld::makeColliderSlot(ColliderEntry& entry, RigidBody* follows, const Vec3& half, const Pose& scene,
                                   const btTransform& pose) {
    Collider& c = *entry.collider;
    const bool trigger = c.isTrigger;
    entry.slot = std::make_unique<ColliderSlot>();
    entry.seen.set = false; // until a static one is placed (syncCollider)
    ColliderSlot& s = *entry.slot;
    s.collider = &c;
    s.follows = follows;
    s.halfExtents = half;
    s.pose = scene;
    s.shape = std::make_unique<btBoxShape>(toBt(half));
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    int flags = follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    setSurface(*s.object);
    s.object->setRestitution(0);
    s.object->forceActivationState(follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.proxy.body = follows;
    s.proxy.trigger = trigger;
    s.proxy.layer = c.object().layer();
    s.proxy.parts = {&c};
    s.object->setUserPointer(&s.proxy);
    dynamics_->addCollisionObject(s.object.get());
}

void BulletWorld::buildCompound(BodySlot& s) {
    if (s.wanted == s.built) {
        s.wanted.clear();
        return;
    }
    const bool plainBox = s.wanted.size() == 1 && s.wanted.front().local == Pose{};
    const bool sameBoxes = plainBox == s.plainBox && s.wanted.size() == s.built.size() &&
                           std::equal(s.wanted.begin(), s.wanted.end(), s.built.begin(), [](const Part& a, const Part& b) {
                               return a.serial == b.serial && a.halfExtents == b.halfExtents;
                           });
    if (sameBoxes) {
        // Only moved within the body: keep the shape, so that contacts carry on. (A plain box
        // that moved would not be plain any more.)
        for (std::size_t i = 0; i < s.wanted.size(); ++i)
            if (!(s.wanted[i].local == s.built[i].local))
                s.shape->updateChildTransform(static_cast<int>(i), toBt(s.wanted[i].local), false);
        s.shape->recalculateLocalAabb();
    } else {
        auto shape = std::make_unique<btCompoundShape>(false, plainBox ? 0 : static_cast<int>(s.wanted.size()));
        std::vector<std::unique_ptr<btBoxShape>> boxes;
        for (const Part& part : s.wanted) {
            boxes.push_back(std::make_unique<btBoxShape>(toBt(part.halfExtents)));
            if (!plainBox) shape->addChildShape(toBt(part.local), boxes.back().get());
        }
        const bool wasIn = s.inWorld;
        leaveWorld(s);
        s.body->setCollisionShape(plainBox ? static_cast<btCollisionShape*>(boxes.front().get()) : shape.get());
        s.shape = std::move(shape);
        s.boxes = std::move(boxes);
        s.plainBox = s.proxy.plainBox = plainBox;
        s.proxy.parts.clear();
        for (const Part& part : s.wanted) s.proxy.parts.push_back(part.collider);
        if (wasIn) enterWorld(s);
    }
    s.built = std::move(s.wanted);
    s.wanted.clear();
    s.configured = false; // the inertia follows the shape
}

// Every field read here but the layer lies in the run of bytes sameFields compares.
BodySlot::Applied BulletWorld::wantedSettings(const RigidBody& rb, double dt) {
    return {rb.isKinematic, rb.useGravity, rb.continuousCollision, rb.object().layer(), rb.mass, rb.drag, rb.angularDrag,
            dt, {rb.freezePositionX, rb.freezePositionY, rb.freezePositionZ, rb.freezeRotationX, rb.freezeRotationY,
                 rb.freezeRotationZ},
            rb.contactResponse};
}

void BulletWorld::configure(BodySlot& s, const BodySlot::Applied& want) {
    RigidBody& rb = *s.owner;
    const double dt = want.dt;

    // What the body may touch is settled as it enters the broadphase.
    const bool reenter = s.inWorld && (want.kinematic != s.applied.kinematic || want.layer != s.applied.layer);
    if (reenter) leaveWorld(s);
    btRigidBody& body = *s.body;

    if (rb.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Kinematic, not static: Bullet must keep turning its moves into velocities.
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        float mass = rb.mass;
        if (!(mass > 0) || !std::isfinite(mass)) {
            warn(s, "mass " + std::to_string(rb.mass) + " is not a positive number; using " + std::to_string(kMinMass));
            mass = kMinMass;
        }
        btVector3 inertia(mass / 6, mass / 6, mass / 6); // a unit cube, for a body without solid shape
        if (!s.built.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(mass, inertia);
    }
    // Bullet keeps the world-space inverse inertia apart; without this a body made kinematic
    // would still turn under the solver.
    body.updateInertiaTensor();
    body.setFriction(kSurfaceFriction);
    setSurface(body);
    body.setRestitution(0);

    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }

    if (rb.drag < 0 || rb.angularDrag < 0) warn(s, "drag and angularDrag cannot be negative; using 0");
    body.setDamping(bulletDamping(rb.drag, dt), bulletDamping(rb.angularDrag, dt));

    const btVector3 linear = freeAxes(rb.freezePositionX, rb.freezePositionY, rb.freezePositionZ);
    const btVector3 angular = freeAxes(rb.freezeRotationX, rb.freezeRotationY, rb.freezeRotationZ);
    // Without a response the body's contacts are still found (and reported) but the solver
    // leaves them out; nor is it swept, as a sweep would stop it at what it is to go through.
    if (want.response)
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    s.sweepRadius = sweepRadius(*body.getCollisionShape(), !s.built.empty(),
                                rb.continuousCollision && !rb.isKinematic && want.response);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);

    s.proxy.dynamic = !rb.isKinematic;
    s.proxy.layer = want.layer;
    s.applied = want;
    s.anyFrozen = std::any_of(want.freeze.begin(), want.freeze.end(), [](bool f) { return f; });
    s.configured = true;
    if (reenter) enterWorld(s);
}

void BulletWorld::refilterAll() {
    // The collision matrix changed: every object enters the broadphase again, in serial order.
    for (auto& s : bodies_)
        if (s->inWorld) {
            leaveWorld(*s);
            enterWorld(*s);
        }
    for (ColliderEntry& e : colliders_)
        if (e.slot) {
            dynamics_->removeCollisionObject(e.slot->object.get());
            dynamics_->addCollisionObject(e.slot->object.get());
        }
}

} // namespace mw::detail
