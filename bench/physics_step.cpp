// One physics step of a stage-sized world (and of eight of them side by side): a frog, 60 vehicles driving along the road lanes
// (on a layer that does not collide with itself), 40 kinematic river objects each carrying
// two trigger volumes, and 150 static trigger zones. Each iteration is one frame of exactly
// one fixed step, so the time per iteration is the time per fixed step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include "timed_steps.h"

namespace {

using namespace mw;

constexpr float kStageHalfWidth = 60;
constexpr int kVehicleLayer = 1;
constexpr int kRiverLayer = 2;
constexpr int kZoneLayer = 3;

// Drives a vehicle along its lane as the game does, setting its speed each physics tick and
// bringing it round to the other side of the stage.
class Drive : public Behaviour {
public:
    float speed = 0;
    void fixedUpdate() override {
        Vec3 p = object().position();
        if (std::abs(p.x) > kStageHalfWidth) object().setPosition({-p.x * 0.99f, p.y, p.z});
        auto& rb = *object().getComponent<RigidBody>();
        const Vec3 v = rb.velocity();
        rb.setVelocity({speed, v.y, 0});
    }
};

// Floats a river object along with movePosition, wrapping round by teleport.
class Float : public Behaviour {
public:
    float speed = 0;
    void fixedUpdate() override {
        const Vec3 p = object().position();
        if (std::abs(p.x) > kStageHalfWidth) {
            object().setPosition({-p.x * 0.99f, p.y, p.z});
            return;
        }
        object().getComponent<RigidBody>()->movePosition(p + Vec3(speed * float(world().time().fixedDeltaTime), 0, 0));
    }
};

SceneObject& boxObject(World& world, const std::string& name, Vec3 position, Vec3 size, bool trigger,
                       SceneObject* parent = nullptr) {
    SceneObject& o = world.createObject(name, parent);
    o.setPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

// One stage's worth of bodies, shifted along z by `o` so that copies lie side by side.
void buildStage(World& world, Vec3 o) {
    world.settings().setLayersCollide(kVehicleLayer, kVehicleLayer, false);

    boxObject(world, "Road", o + Vec3(0, -0.5f, 10), {2 * kStageHalfWidth + 20, 1, 24}, false);

    SceneObject& frog = boxObject(world, "Frog", o + Vec3(0, 0.3f, -3), {0.6f, 0.6f, 0.6f}, false);
    frog.addComponent<RigidBody>();

    for (int i = 0; i < 60; ++i) {
        const int lane = i % 6;
        SceneObject& car = boxObject(world, "Car" + std::to_string(i),
                                     o + Vec3(-kStageHalfWidth + float(i / 6) * 12 + float(lane) * 1.7f, 0.6f, 2 + lane * 3.5f),
                                     {3, 1.2f, 1.6f}, false);
        car.setLayer(kVehicleLayer);
        car.addComponent<RigidBody>().mass = 800;
        car.addComponent<Drive>().speed = (lane % 2 ? 1.f : -1.f) * (4 + float(lane));
    }

    for (int i = 0; i < 40; ++i) {
        const int lane = i % 5;
        SceneObject& log = boxObject(world, "Log" + std::to_string(i),
                                     o + Vec3(-kStageHalfWidth + float(i / 5) * 15 + float(lane) * 2.3f, -0.2f, 28 + lane * 3.0f),
                                     {4, 0.6f, 1.4f}, false);
        log.setLayer(kRiverLayer);
        auto& rb = log.addComponent<RigidBody>();
        rb.isKinematic = true;
        log.addComponent<Float>().speed = (lane % 2 ? 1.f : -1.f) * (1.5f + float(lane) * 0.5f);
        for (int t = 0; t < 2; ++t)
            boxObject(world, "Top" + std::to_string(t), log.position() + Vec3(t ? 1.2f : -1.2f, 0.5f, 0),
                      {1.4f, 0.6f, 1.2f}, true, &log)
                .setLayer(kRiverLayer);
    }

    for (int i = 0; i < 150; ++i) {
        const int row = i / 30;
        SceneObject& zone = boxObject(world, "Zone" + std::to_string(i),
                                      o + Vec3(-kStageHalfWidth + float(i % 30) * 4, 0, 1 + float(row) * 8), {3, 2, 3}, true);
        zone.setLayer(kZoneLayer);
    }
}

// One timed step, kept out of line so that a profile can count the timed steps apart from the
// set-up and the settling (bench/run-all does).
[[gnu::noinline]] void timedStep(World& world) { world.frame(world.settings().fixedDeltaTime); }

// The argument is the number of stage copies: 1 is the bench world, 8 shows how cost grows.
void BM_PhysicsStep(benchmark::State& state) {
    World world;
    for (int k = 0; k < state.range(0); ++k) buildStage(world, {0, 0, 80.0f * float(k)});
    for (int i = 0; i < 50; ++i) world.frame(world.settings().fixedDeltaTime); // let things settle
    for (auto _ : state) timedStep(world);
    state.counters["objects"] = double(world.objectCount());
}
// The same number of timed steps as the other side (timed_steps.h); Google Benchmark names
// them BM_PhysicsStep/1/iterations:N and BM_PhysicsStep/8/iterations:N.
BENCHMARK(BM_PhysicsStep)->Arg(1)->Iterations(kTimedSteps1x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(8)->Iterations(kTimedSteps8x)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
