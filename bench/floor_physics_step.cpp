// The floor under bench_physics_step: the same bodies stepped by bare Bullet, with nothing of
// the engine in between. Plain boxes with the game's surfaces (friction, twisting friction);
// each river object a kinematic box moved to its next pose before the step, carrying two
// trigger boxes placed against it; 150 static triggers; the same pairs allowed to meet as the
// game allows (vehicles never meet vehicles, a trigger meets whatever belongs to a body, solids
// meet when one side is dynamic). What the engine's step costs above this is the engine's own.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "floor_contacts.h"
#include "timed_steps.h"

namespace {

constexpr float kStageHalfWidth = 60;
constexpr float kStep = 0.02f;
constexpr float kFriction = 0.7745967f, kSpinningFriction = 0.4472136f, kRollingFriction = 1e-3f;
// A body's default angular drag of 0.05 a second, as the engine hands it to Bullet at this step.
const float kAngularDamping = 1 - std::pow(1 + 0.05f * kStep, -1 / kStep);

// What each collision object is, for the pair filter (kept in its user index).
enum Kind { Ground, Frog, Vehicle, Log, LogTop, Zone };
struct Role {
    Kind kind;
    int body; // the body it is or moves with, -1 for none
};
std::vector<Role> g_roles;

int roleOf(const btBroadphaseProxy* p) { return static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex(); }

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Role& x = g_roles[static_cast<std::size_t>(roleOf(a))];
        const Role& y = g_roles[static_cast<std::size_t>(roleOf(b))];
        if ((x.body < 0 && y.body < 0) || x.body == y.body) return false;
        if (x.kind == Vehicle && y.kind == Vehicle) return false;
        const auto trigger = [](Kind k) { return k == LogTop || k == Zone; };
        if (trigger(x.kind) || trigger(y.kind)) return true;
        const auto dynamic = [](Kind k) { return k == Frog || k == Vehicle; };
        return dynamic(x.kind) || dynamic(y.kind);
    }
};

struct Floor {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    struct Car {
        btRigidBody* body;
        float speed;
    };
    struct RiverObject {
        btRigidBody* body;
        float speed;
        btCollisionObject* tops[2];
    };
    std::vector<Car> cars;
    std::vector<RiverObject> logs;
    PairFilter filter;
    int bodies = 0;

    void tag(btCollisionObject& o, Kind kind, int body) {
        o.setFriction(kFriction);
        o.setSpinningFriction(kSpinningFriction);
        o.setRollingFriction(kRollingFriction);
        o.setUserIndex(static_cast<int>(g_roles.size()));
        g_roles.push_back({kind, body});
    }

    btBoxShape* box(btVector3 size) {
        shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
        return static_cast<btBoxShape*>(shapes.back().get());
    }
    btRigidBody* body(btVector3 at, btVector3 size, float mass, Kind kind, bool kinematic = false) {
        btBoxShape* shape = box(size);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        auto b = std::make_unique<btRigidBody>(kinematic ? 0 : mass, nullptr, shape, inertia);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        tag(*b, kind, bodies++);
        if (!kinematic) b->setDamping(0, kAngularDamping);
        if (kinematic) b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->forceActivationState(DISABLE_DEACTIVATION);
        btRigidBody* raw = b.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(b));
        return raw;
    }
    btCollisionObject* fixed(btVector3 at, btVector3 size, Kind kind, int body = -1) {
        const bool trigger = kind == LogTop || kind == Zone, moving = body >= 0;
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(box(size));
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        tag(*o, kind, body);
        int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        o->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        btCollisionObject* raw = o.get();
        world.addCollisionObject(raw);
        objects.push_back(std::move(o));
        return raw;
    }

    explicit Floor(int copies) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
        broadphase.setVelocityPrediction(0.5f);
        for (int k = 0; k < copies; ++k) build({0, 0, 80.0f * float(k)});
    }

    void build(btVector3 o) {
        fixed(o + btVector3(0, -0.5f, 10), {2 * kStageHalfWidth + 20, 1, 24}, Ground);
        body(o + btVector3(0, 0.3f, -3), {0.6f, 0.6f, 0.6f}, 1, Frog);
        for (int i = 0; i < 60; ++i) {
            const int lane = i % 6;
            btRigidBody* car = body(o + btVector3(-kStageHalfWidth + float(i / 6) * 12 + float(lane) * 1.7f, 0.6f, 2 + lane * 3.5f),
                                    {3, 1.2f, 1.6f}, 800, Vehicle);
            cars.push_back({car, (lane % 2 ? 1.f : -1.f) * (4 + float(lane))});
        }
        for (int i = 0; i < 40; ++i) {
            const int lane = i % 5;
            const btVector3 at = o + btVector3(-kStageHalfWidth + float(i / 5) * 15 + float(lane) * 2.3f, -0.2f, 28 + lane * 3.0f);
            RiverObject log{body(at, {4, 0.6f, 1.4f}, 0, Log, true), (lane % 2 ? 1.f : -1.f) * (1.5f + float(lane) * 0.5f), {}};
            for (int t = 0; t < 2; ++t)
                log.tops[t] = fixed(at + btVector3(t ? 1.2f : -1.2f, 0.5f, 0), {1.4f, 0.6f, 1.2f}, LogTop, bodies - 1);
            logs.push_back(log);
        }
        for (int i = 0; i < 150; ++i)
            fixed(o + btVector3(-kStageHalfWidth + float(i % 30) * 4, 0, 1 + float(i / 30) * 8), {3, 2, 3}, Zone);
    }

    // The engine's contact rule for bodies of one box (BulletPlainBoxes.cpp): each pair's
    // contact points are refreshed against today's poses before the box test, and let go once
    // the two boxes' bounds part. Without it a resting box turned by a teleport drops through
    // its support for a step, and a sliding one keeps two or three points where it should
    // keep four; the floor must have the contacts the game has.
    void keepContacts() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getNumContacts() == 0) continue;
            const btCollisionObject& a = *m->getBody0();
            const btCollisionObject& b = *m->getBody1();
            const auto isBody = [](const btCollisionObject& o) {
                const Kind k = g_roles[static_cast<std::size_t>(o.getUserIndex())].kind;
                return k == Frog || k == Vehicle || k == Log;
            };
            if (!isBody(a) && !isBody(b)) continue;
            refreshOrClearContacts(*m);
        }
    }

    // What the game's behaviours and the engine's sync do each step, done directly.
    void step() {
        for (Car& c : cars) {
            btTransform t = c.body->getWorldTransform();
            if (std::abs(t.getOrigin().x()) > kStageHalfWidth) {
                t.getOrigin().setX(-t.getOrigin().x() * 0.99f);
                c.body->setWorldTransform(t);
            }
            const btVector3 v = c.body->getLinearVelocity();
            c.body->setLinearVelocity({c.speed, v.y(), 0});
        }
        for (RiverObject& l : logs) {
            btTransform t = l.body->getWorldTransform();
            const float x = t.getOrigin().x();
            t.getOrigin().setX(std::abs(x) > kStageHalfWidth ? -x * 0.99f : x + l.speed * kStep);
            l.body->setWorldTransform(t);
            for (int k = 0; k < 2; ++k)
                l.tops[k]->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), t.getOrigin() + btVector3(k ? 1.2f : -1.2f, 0.5f, 0)));
        }
        keepContacts();
        world.stepSimulation(kStep, 0, kStep);
        // The contacts the engine turns into events, read the same way.
        int touching = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            touching += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
        benchmark::DoNotOptimize(touching);
    }
};

// One timed step, kept out of line so that a profile can count the timed steps apart from the
// set-up and the settling (bench/run-all does).
[[gnu::noinline]] void timedStep(Floor& floor) { floor.step(); }

void BM_FloorPhysicsStep(benchmark::State& state) {
    g_roles.clear();
    Floor floor(static_cast<int>(state.range(0)));
    for (int i = 0; i < 50; ++i) floor.step();
    for (auto _ : state) timedStep(floor);
    state.counters["objects"] = double(floor.world.getNumCollisionObjects());
}
// The same number of timed steps as the other side (timed_steps.h); Google Benchmark names
// them BM_FloorPhysicsStep/1/iterations:N and BM_FloorPhysicsStep/8/iterations:N.
BENCHMARK(BM_FloorPhysicsStep)->Arg(1)->Iterations(kTimedSteps1x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorPhysicsStep)->Arg(8)->Iterations(kTimedSteps8x)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
