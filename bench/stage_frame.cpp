// A shipped stage in play, measured against bare Bullet. Loads the stage headless as the game
// does, lets it run until the playable frog is down and the lanes are moving, then times full
// frames (behaviours, physics steps, tweens; nothing drawn). The floor takes every collider of
// the stage as it stands at that moment into a bare Bullet world (plain boxes, the same
// static, kinematic and dynamic kinds, triggers, layers and velocities, the engine's rules of
// which pairs meet, its surfaces, frozen axes, drag and contacts) and steps it exactly
// as many fixed steps as the measured frames took, so the ratio is what the engine and the game
// add on top of the physics they need.
//
//   bench_stage_frame [--content DIR] [--scene NAME] [--frames N]
// prints one JSON object. Without --scene it measures the busiest Stage* scene (most colliders).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "floor_contacts.h"
#include "game/Registration.h"
#include "platform/app/Application.h"
#include "platform/content/FileContent.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/storage/Preferences.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 0.01;       // stages run at 100 frames per second
constexpr double kIntoPlay = 8.0;     // the playable frog comes at 6.6 s; the lanes are full by 8
constexpr int kWindow = 10;

struct Args {
    std::string content = MW_CONTENT_DIR;
    std::string scene;
    int frames = 2000;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--content") a.content = value;
        else if (key == "--scene") a.scene = value;
        else if (key == "--frames") a.frames = std::max(100, std::atoi(value.c_str()));
        else {
            std::fprintf(stderr, "bench_stage_frame: unknown option %s\n", key.c_str());
            std::exit(2);
        }
    }
    return a;
}

// One game process in one World, as `marshwick --headless` builds it.
struct Game {
    mw::Application app;
    std::unique_ptr<mw::FileContent> content;
    explicit Game(const std::string& dir) {
        game::registerGame(app);
        content = std::make_unique<mw::FileContent>(dir);
        app.world().addContentSource(*content);
        mw::installPrefs(app.world(), mw::PrefStore::open(":memory:"));
    }
    bool load(const std::string& scene) { return app.world().loadSceneNow(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.world().frame(kFrame);
    }
};

std::vector<mw::Collider*> liveColliders(const mw::World& world) {
    std::vector<mw::Collider*> out;
    for (mw::SceneObject* o : world.allObjects())
        if (o->activeInHierarchy())
            for (mw::Collider* c : o->getComponents<mw::Collider>())
                if (c->enabled()) out.push_back(c);
    return out;
}

std::string busiestStage(const std::string& dir) {
    std::string best;
    std::size_t most = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/scenes")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("Stage", 0) != 0) continue;
        Game game(dir);
        if (!game.load(name)) continue;
        game.frames(static_cast<int>(kIntoPlay / kFrame));
        const std::size_t count = liveColliders(game.app.world()).size();
        if (count > most) most = count, best = name;
    }
    return best;
}

btVector3 bt(const mw::Vec3& v) { return {v.x, v.y, v.z}; }
btVector3 freeAxes(bool x, bool y, bool z) { return {x ? 0.f : 1.f, y ? 0.f : 1.f, z ? 0.f : 1.f}; }

// The engine's surfaces (friction 0.6 and twisting friction 0.2 on every pair, no bounce) and its
// drag, handed to Bullet as the engine hands them.
constexpr btScalar kFriction = 0.7745967f, kSpinningFriction = 0.4472136f, kRollingFriction = 1e-3f;
btScalar damping(float drag, double dt) {
    return drag > 0 ? static_cast<btScalar>(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt)) : 0;
}

// What a floor object is, for the pair filter: the engine's rules of which pairs may meet.
struct Role {
    int body = -1; // the body it is or moves with (its index), -1 for a static collider
    bool dynamic = false;
    bool trigger = false;
    int layer = 0;
};

class PairFilter final : public btOverlapFilterCallback {
public:
    PairFilter(const std::vector<Role>& roles, const mw::SceneSettings& settings) : roles_(roles), settings_(settings) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Role& x = roleOf(a);
        const Role& y = roleOf(b);
        if ((x.body < 0 && y.body < 0) || x.body == y.body) return false;
        if (!settings_.layersCollide(x.layer, y.layer)) return false;
        return x.trigger || y.trigger || x.dynamic || y.dynamic;
    }

private:
    const Role& roleOf(const btBroadphaseProxy* p) const {
        return roles_[static_cast<std::size_t>(static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex())];
    }
    const std::vector<Role>& roles_;
    const mw::SceneSettings& settings_;
};

// The stage's colliders as bare Bullet bodies, with the engine's rules (which pairs meet,
// surfaces, frozen axes, drag; bodies never sleep) and what bare Bullet can do to keep a step
// cheap: pairs that may never touch are filtered out in the broadphase, static boxes sleep so
// that their bounds are not refitted every step, and moving boxes' bounds reach ahead.
class Floor {
public:
    Floor(mw::World& world, double dt) : settings_(world.settings()), filter_(roles_, settings_) {
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setForceUpdateAllAabbs(false);
        broadphase_.setVelocityPrediction(0.5f);
        world_.setGravity(bt(world.subsystem<mw::Physics>().gravity()));
        std::vector<const mw::RigidBody*> bodies;
        const std::vector<mw::Collider*> colliders = liveColliders(world);
        roles_.reserve(colliders.size());
        for (mw::Collider* c : colliders) {
            const mw::SceneObject& o = c->object();
            const mw::Collider::LocalBox box = c->localBox();
            const mw::Vec3 scale = o.lossyScale();
            const mw::Vec3 half = 0.5f * mw::Vec3(std::abs(box.size.x * scale.x), std::abs(box.size.y * scale.y),
                                                  std::abs(box.size.z * scale.z));
            shapes_.push_back(std::make_unique<btBoxShape>(bt(glm::max(half, mw::Vec3(0.005f)))));
            const mw::Quat q = o.rotation();
            btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), bt(o.position() + q * (box.center * scale)));
            const mw::RigidBody* body = c->attachedRigidBody();
            const bool dynamic = body && !body->isKinematic;
            const float mass = dynamic ? body->mass : 0;
            btVector3 inertia(0, 0, 0);
            if (dynamic) shapes_.back()->calculateLocalInertia(mass, inertia);
            motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
            btRigidBody::btRigidBodyConstructionInfo info(mass, motions_.back().get(), shapes_.back().get(), inertia);
            auto rb = std::make_unique<btRigidBody>(info);
            if (c->isTrigger) rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            rb->setFriction(kFriction);
            rb->setSpinningFriction(kSpinningFriction);
            rb->setRollingFriction(kRollingFriction);
            rb->setRestitution(0);
            if (body && body->isKinematic) {
                rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                rb->setActivationState(DISABLE_DEACTIVATION);
                kinematic_.push_back({rb.get(), bt(body->velocity())});
            }
            if (dynamic) {
                rb->setLinearVelocity(bt(body->velocity()));
                rb->setActivationState(DISABLE_DEACTIVATION);
                rb->setLinearFactor(freeAxes(body->freezePositionX, body->freezePositionY, body->freezePositionZ));
                rb->setAngularFactor(freeAxes(body->freezeRotationX, body->freezeRotationY, body->freezeRotationZ));
                rb->setDamping(damping(body->drag, dt), damping(body->angularDrag, dt));
            }
            Role role;
            if (body) {
                const auto at = std::find(bodies.begin(), bodies.end(), body);
                role.body = static_cast<int>(at - bodies.begin());
                if (at == bodies.end()) bodies.push_back(body);
            }
            role.dynamic = dynamic;
            role.trigger = c->isTrigger;
            role.layer = std::clamp(o.layer(), 0, mw::SceneSettings::kMaxLayers - 1);
            rb->setUserIndex(static_cast<int>(roles_.size()));
            roles_.push_back(role);
            world_.addRigidBody(rb.get());
            if (!body) rb->forceActivationState(ISLAND_SLEEPING);
            if (dynamic && !body->useGravity) rb->setGravity(btVector3(0, 0, 0));
            bodies_.push_back(std::move(rb));
        }
    }
    ~Floor() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }
    // One fixed step: kinematic bodies are moved along as the engine moves river objects, and
    // contacts are kept as the engine keeps those of its one-box bodies.
    void step(double dt) {
        for (auto& [body, velocity] : kinematic_) {
            btTransform t;
            body->getMotionState()->getWorldTransform(t);
            t.setOrigin(t.getOrigin() + velocity * static_cast<btScalar>(dt));
            body->getMotionState()->setWorldTransform(t);
        }
        keepContacts();
        world_.stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    }
    std::size_t bodies() const { return bodies_.size(); }

private:
    // The engine's rule for the contacts of its one-box bodies (BulletPlainBoxes.cpp):
    // refreshed against today's poses before the box test, let go once the bounds part.
    void keepContacts() {
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            if (m->getNumContacts() == 0) continue;
            refreshOrClearContacts(*m);
        }
    }

    const mw::SceneSettings& settings_;
    std::vector<Role> roles_;
    PairFilter filter_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::pair<btRigidBody*, btVector3>> kinematic_;
};

// Kept out of line so that a profile can count the measured frames and the floor's steps apart
// from the loading and the run into play (bench/run-all does).
[[gnu::noinline]] void measuredFrames(Game& game, int n) { game.frames(n); }
[[gnu::noinline]] void floorSteps(Floor& floor, std::uint64_t n, double dt) {
    for (std::uint64_t i = 0; i < n; ++i) floor.step(dt);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    if (args.scene.empty()) args.scene = busiestStage(args.content);
    if (args.scene.empty()) {
        std::fprintf(stderr, "bench_stage_frame: no Stage scene in %s\n", args.content.c_str());
        return 1;
    }
    Game game(args.content);
    if (!game.load(args.scene)) {
        std::fprintf(stderr, "bench_stage_frame: %s does not load\n", args.scene.c_str());
        return 1;
    }
    game.frames(static_cast<int>(kIntoPlay / kFrame));
    mw::World& world = game.app.world();
    Floor floor(world, world.time().fixedDeltaTime);

    // Frames are timed in windows of ten and their median is a fair per-frame cost; the floor
    // steps the same number of fixed steps right after each window, so that a frame and its floor
    // are always timed under the same conditions of a shared machine (timing all of one and then
    // all of the other let a slow spell of the machine fall on one side only).
    mw::Physics& physics = world.subsystem<mw::Physics>();
    const double dt = world.time().fixedDeltaTime;
    const std::uint64_t stepsBefore = physics.stepCount();
    std::vector<double> frameUs, floorUs;
    for (int w = 0; w < args.frames / kWindow; ++w) {
        const std::uint64_t before = physics.stepCount();
        auto start = Clock::now();
        measuredFrames(game, kWindow);
        frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kWindow);
        const std::uint64_t n = physics.stepCount() - before;
        start = Clock::now();
        floorSteps(floor, n, dt);
        floorUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kWindow);
    }
    const std::uint64_t steps = physics.stepCount() - stepsBefore;

    std::printf("{\"scene\": \"%s\", \"frame_stage_us\": %.3f, \"floor_bullet_us\": %.3f, \"frames\": %d, "
                "\"fixed_steps\": %llu, \"colliders\": %zu}\n",
                args.scene.c_str(), median(frameUs), median(floorUs), kWindow * static_cast<int>(frameUs.size()),
                static_cast<unsigned long long>(steps), floor.bodies());
    return 0;
}
