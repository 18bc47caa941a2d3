#pragma once
// Private to src/platform/physics: the Bullet world behind Physics, one record per Bullet
// object, and the work of keeping them in line with the scene. Bullet's headers stop here.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/SceneSettings.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"

namespace mw {
class World;
class SceneObject;
class RigidBody;
class BoxCollider;
class FixedJoint;
} // namespace mw

namespace mw::detail {

// What a Bullet collision object stands for; Bullet hands it back through the user pointer.
struct Proxy {
    RigidBody* body = nullptr; // the body this is, or moves with; null for a static collider
    bool isBody = false;       // the body's own object: the compound of its solid colliders
    bool dynamic = false;      // isBody, and the body is not kinematic
    bool trigger = false;
    bool plainBox = false;     // isBody, and its one box is the whole shape
    int layer = 0;
    std::vector<Collider*> parts; // compound children by child index, or the one collider

    // (In line: the contact events ask it for every contact point they look at.)
    Collider* partAt(int index) const {
        // A collider's own object, or a body whose one box is its whole shape: Bullet names no child.
        if (!isBody || plainBox) return parts.empty() ? nullptr : parts.front();
        if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
        return parts[static_cast<std::size_t>(index)];
    }
};

// One solid box of a body's compound, in the frame of the body's position and rotation.
struct alignas(64) Part {
    std::uint64_t serial = 0;
    Collider* collider = nullptr;
    Pose local;
    Vec3 halfExtents{0, 0, 0};
    // Which working-out of the collider's box in its body's frame (BoxInFrame::version) these
    // values were taken from: the same version, the same values. Not part of what the part is.
    std::uint64_t boxVersion = 0;
    bool operator==(const Part& o) const {
        return serial == o.serial && collider == o.collider && local == o.local && halfExtents == o.halfExtents;
    }
};

// Every step walks every body several times (the sync, the forces, the sweep, the write-back),
// mostly to find that nothing changed: the fields those walks read come first, in the first
// cache lines of a slot that starts on a line of its own, and the rest (read when something did
// change) after them.
struct alignas(64) BodySlot {
    RigidBody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::uint64_t seenPoseVersion = ~std::uint64_t{0}; // the object's pose version at lastPose
    // What the owned colliders were when the sync last left the body settled: its compound built
    // from exactly these boxes, at this scale, and its fields applied. While they, the fields and
    // the world's structure stay so, a sync passes the body and its parts over.
    struct WatchedCollider {
        const BoxCollider* box = nullptr;
        bool trigger = false;
        bool ordered = false; // seenBox and seenScale equal themselves (hold no NaN)
        Collider::LocalBox seenBox;
        Vec3 seenScale{0, 0, 0};
    };
    std::vector<WatchedCollider> watched;
    bool settled = false;
    bool passedOver = false; // by this sync
    bool inWorld = false;
    bool live = false;       // at the last sync that looked (see BulletWorld::structureSeen_)
    bool standsForObject = false; // ...and the body that stands for its object then
    bool moved = false;      // a kinematic move is under way this step
    bool configured = false;
    bool anyFrozen = false; // of applied.freeze
    bool fieldBytesKnown = false; // see fieldBytes
    bool partsDiverged = false; // see partsMatched
    // The fields as last applied, so that a change is noticed at the next step.
    struct Applied {
        bool kinematic = false, useGravity = true, continuous = false;
        int layer = 0;
        float mass = 0, drag = -1, angularDrag = -1;
        double dt = 0;
        std::array<bool, 6> freeze{};
        bool response = true;
        bool operator==(const Applied&) const = default;
    } applied;
    // The body's plain fields (RigidBody's mass to contactResponse, byte for byte) as they were
    // when applied was last found to match them: while they, the layer and the step stay so,
    // the fields need not be gathered and compared again. Not known while applied holds a
    // value that matches nothing, not even itself (a NaN), so that such a body is set up
    // again every step as before.
    std::array<unsigned char, 22> fieldBytes{};
    // One box centred on the body and square to it is the body's shape itself, not a compound
    // of one: Bullet's compound walk costs more than the box test it leads to.
    bool plainBox = false;
    std::vector<std::uint32_t> triggers; // the watched ones that are triggers (colliders_ indices)
    std::vector<Part> built;  // what the compound holds
    std::size_t partsMatched = 0; // ...and until then, how many were as built (see wanted)
    btScalar sweepRadius = 0; // the engine's own sweep of fast small bodies (BulletContinuous.cpp)
    // Dynamic: the velocity as the step began; kinematic: that of the step's move. Contacts
    // report it as the speed of impact.
    Vec3 impactVelocity{0, 0, 0};
    // The object's parent as the last sync that looked found it: a new parent is a change of
    // the world's structure, so it stays right until the next sync looks again.
    const SceneObject* parent = nullptr;
    int depth = 0;      // parents write their poses back before their children
    // Bullet hands it back for each pair it meets (the pair filter, the contact events).
    Proxy proxy;
    Pose lastPose;            // as last read from or written to the scene: a difference is a teleport
    btTransform stepStartTransform;
    // The rotation last written back to the object (as Bullet's matrix), the local rotation it
    // gave and the parent (and its pose version) it was worked out under.
    struct WrittenRotation {
        bool known = false;
        btMatrix3x3 basis;
        Quat local{1, 0, 0, 0};
        ObjectId parent;
        std::uint64_t parentVersion = 0;
    } writtenRotation;
    btTransform moveTarget;  // ...and where it ends
    // The turn of the last kinematic move and the two rotations it was worked out from.
    // ...and the angular velocity it gives over a step of dt.
    struct MoveTurn {
        bool known = false;
        btMatrix3x3 from, to;
        btVector3 axis{0, 0, 0};
        btScalar angle = 0;
        btScalar dt = 0;
        btVector3 velocity{0, 0, 0};
    } moveTurn;
    // The live colliders that stand under the body (indices into BulletWorld::colliders_, in
    // serial order), as the last sync that looked at the world's structure found them.
    std::vector<std::uint32_t> owned;
    std::unique_ptr<btCompoundShape> shape;
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::vector<Part> wanted; // gathered during a sync, once a part differs from built
    std::string warned; // the last complaint about the fields, so it is logged once
};

// A collider with a collision object of its own: static, or following an ancestor's body.
// What the sync reads every step to find a static one unchanged, or to place a follower,
// comes first, in the slot's first cache line.
struct alignas(64) ColliderSlot {
    RigidBody* follows = nullptr;
    // A static collider's box as the scene last gave it (pose, below) was worked out from
    // these: while they stay, the box has not moved.
    std::uint64_t seenPoseVersion = ~std::uint64_t{0};
    Collider::LocalBox seenBox;
    bool seenBoxOrdered = false; // seenBox equals itself (holds no NaN)
    Proxy proxy;
    std::unique_ptr<btCollisionObject> object;
    Vec3 halfExtents{0, 0, 0};
    Pose pose; // a static collider's box as the scene last gave it
    Collider* collider = nullptr;
    std::unique_ptr<btBoxShape> shape;
};

// An object's own position, rotation and scale under its parent.
struct LocalPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool operator==(const LocalPose&) const = default;
};

// A collider's box in the frame of the body it moves with, and what it was worked out from:
// the body's scale, the box, and the local poses of the objects from the collider's up to the
// body's. While those stay, so does the box, however the body moves.
struct alignas(64) BoxInFrame {
    const SceneObject* frame = nullptr;
    Vec3 frameScale{0, 0, 0};
    Collider::LocalBox box;
    std::vector<LocalPose> chain; // the collider's object first
    bool ordered = false; // frameScale, box and chain each equal themselves (hold no NaN)
    Pose local;
    btTransform localTransform; // local as Bullet takes it, to place a follower
    Vec3 halfExtents{0, 0, 0};
    std::uint64_t version = 0; // a new one, unique in the world, each time local and halfExtents are worked out
};

// A collider taken up by the physics world, and its own collision object if it has one.
// Every step checks each static collider unchanged: what that check reads of the entry comes
// first, in the entry's first cache line (entries start on a line of their own).
struct alignas(64) ColliderEntry {
    Collider* collider = nullptr;
    // Its object (a component keeps its object for life) and, when it is a box collider, the
    // collider as one: its box is read in place every step.
    const SceneObject* object = nullptr;
    const BoxCollider* box = nullptr;
    // While its slot is a static one (set): what that slot was made or last placed from, the
    // values every step compares to find it unchanged, held here so that the check reads the
    // entry, not the slot's own cache line as well. A copy of the slot's seenPoseVersion,
    // seenBox, seenBoxOrdered and proxy's trigger and layer, taken wherever those are set;
    // cleared when the slot goes or a new one is made.
    struct StaticSeen {
        std::uint64_t poseVersion = 0;
        Collider::LocalBox box;
        int layer = 0;
        bool set = false;
        bool trigger = false;
        bool boxOrdered = false;
    } seen;
    std::uint64_t serial = 0;
    // Whether it is live and the body it stands under, as the last sync that looked found them.
    bool live = false;
    BodySlot* owner = nullptr;
    std::unique_ptr<ColliderSlot> slot;
    std::unique_ptr<BoxInFrame> inFrame; // while it moves with a body
};

struct JointSlot {
    FixedJoint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr; // null: welded to the world
    std::uint64_t version = 0;
    bool warned = false;
};

// Still part of the scene: not removed, its object not being destroyed.
bool live(const Component& c);

// Two colliders touching after a step, the lower serial first, and where Bullet keeps the
// contact point that stands for the pair (its manifold and point), read only if the touch is new.
// Found in manifold order, point by point, so that place also tells which was found first.
struct Touch {
    std::uint64_t lo = 0, hi = 0;
    std::uint32_t manifold = 0, point = 0;
    bool samePair(const Touch& o) const { return lo == o.lo && hi == o.hi; }
    bool pairBelow(const Touch& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool operator<(const Touch& o) const {
        return lo != o.lo ? lo < o.lo : hi != o.hi ? hi < o.hi : manifold != o.manifold ? manifold < o.manifold : point < o.point;
    }
};

class BulletWorld {
public:
    explicit BulletWorld(World& world);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);

    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(FixedJoint& joint);
    void remove(FixedJoint& joint);

    void step(double dt);

    // Whether two Bullet objects may touch at all (layers, triggers, who moves).
    bool mayTouch(const Proxy& a, const Proxy& b) const;

private:
    // scene -> Bullet (BulletSync.cpp)
    void syncFromScene(double dt);
    void syncBodyPose(BodySlot& s);
    // One live or dead collider entry's part of the sync, in serial order with the others.
    void syncEntry(ColliderEntry& e);
    static void wantPart(BodySlot& s, const Part& part);
    void syncCollider(ColliderEntry& entry, BodySlot* owner);
    const BoxInFrame& boxInBodyFrame(ColliderEntry& entry, const SceneObject& frame);
    void resizeInPlace(ColliderSlot& s, const Vec3& half);
    void makeColliderSlot(ColliderEntry& entry, RigidBody* follows, const Vec3& half, const Pose& scene,
                          const btTransform& pose);
    void buildCompound(BodySlot& s);
    // Whether the body is left as its parts and fields ask, what they are kept in s.watched if so.
    bool settle(BodySlot& s) const;
    // The body's fields as configure applies them, and applying them.
    static BodySlot::Applied wantedSettings(const RigidBody& rb, double dt);
    void configure(BodySlot& s, const BodySlot::Applied& want);
    void applyForces();
    static void startKinematicMoves(btDynamicsWorld* dynamics, btScalar dt);
    void writeBack();
    // The body's rotation written to its object, and what it was worked out under, kept.
    static void writeRotation(BodySlot& s, SceneObject& object, const SceneObject* parent, const btMatrix3x3& basis);
    // contacts of one-box bodies as a compound of one would have them (BulletPlainBoxes.cpp)
    void preparePlainBoxContacts();
    // continuous collision (BulletContinuous.cpp)
    void sweepFastBodies();
    void refilterAll();

    // joints (BulletJoints.cpp)
    void syncJoints();
    void dropConstraint(JointSlot& j);
    void dropConstraintsOf(BodySlot& s);

    // events (ContactEvents.cpp)
    void findTouching(); // into touching_

    void reportNewTouches();

    void enterWorld(BodySlot& s);
    void leaveWorld(BodySlot& s);
    void dropColliderSlot(ColliderEntry& entry);
    ColliderEntry* colliderEntry(std::uint64_t serial);
    void dropFollowersOf(const RigidBody& body);
    BodySlot* ownerOf(const SceneObject& object) const;
    BodySlot* bodyOn(const SceneObject& object) const;
    void warn(BodySlot& s, const std::string& text);

    World& world_;
    Vec3 gravity_{0, -9.81f, 0};
    std::array<std::uint32_t, SceneSettings::kMaxLayers> appliedMatrix_{};

    // The filter outlives the pair cache that calls it.
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    // In component-serial order, so that everything is walked in creation order and two
    // identical runs feed Bullet identically. Flat arrays: every step walks them all.
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<ColliderEntry> colliders_;
    std::map<std::uint64_t, std::unique_ptr<JointSlot>> joints_;
    std::vector<BodySlot*> kinematicMoves_; // this step's, in serial order
    std::vector<BodySlot*> writeOrder_;     // by depth, then serial
    std::vector<BodySlot*> sweptBodies_;    // this step's that may need a sweep, in serial order
    bool writeOrderDirty_ = true;
    // Live bodies by their object's slot index, rebuilt each sync; every object the sync asks
    // about is live, so the index alone names it.
    std::vector<BodySlot*> bodyByObjectIndex_;
    std::vector<std::uint32_t> bodyIndicesSet_;
    // Who is live, which body each collider stands under and each body's depth are looked up
    // again only when a body or collider joined or left, or the world's structure version moved
    // on (a new parent, a destruction or removal marked): most steps nothing of that changes.
    bool structureChanged_ = true;
    // The live static colliders (indices into colliders_) as that look found them, and the
    // entries a sync between two looks visits: those that may have something to do.
    std::vector<std::uint32_t> statics_;
    std::vector<std::uint32_t> visit_;
    std::uint64_t structureSeen_ = 0;
    std::uint64_t boxVersions_ = 0; // the last BoxInFrame::version handed out

    // This step's touches and the last step's, each sorted by pair, one of each; the two trade
    // places after each step, so neither is allocated again.
    std::vector<Touch> touching_;
    std::vector<Touch> touchingBefore_;
};

} // namespace mw::detail
