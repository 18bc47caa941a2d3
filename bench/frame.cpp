// One frame of a busy stage: 2,000 behaviours ticking, 2,000 live tweens and 500 pending
// scheduled calls, at the stage frame rate of 100 fps.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace {

// Does what a typical lane behaviour does each frame: read the clock, move a little, wrap.
class Drifter final : public mw::Behaviour {
public:
    float speed = 1;
    static void bind(mw::Fields<Drifter>& f) { f.op("Again", &Drifter::Again); }
    void update() override {
        mw::Vec3 p = object().localPosition();
        p.z += speed * static_cast<float>(world().time().deltaTime);
        if (p.z > 50) p.z = -50;
        object().setLocalPosition(p);
    }
    // Keeps one call pending per scheduler: each firing books the next.
    void Again() { schedule("Again", 4.0); }
};

// What one world holds: behaviours (the first `calls` of them keep a call pending), rotate-by
// spinners and ping-pong scale-tos (made alternately while both last).
struct Mix {
    int behaviours, rotateBys, scaleTos, calls;
};

void runFrames(benchmark::State& state, const Mix& mix) {
    mw::World world;
    auto& tweens = world.subsystem<mw::Tweens>();
    std::vector<Drifter*> drifters;
    for (int i = 0; i < mix.behaviours; ++i) {
        mw::SceneObject& o = world.createObject("car");
        o.setLocalPosition({static_cast<float>(i % 40), 0, static_cast<float>(i % 100) - 50});
        auto& d = o.addComponent<Drifter>();
        d.speed = 1.0f + static_cast<float>(i % 7);
        drifters.push_back(&d);
    }
    for (int rotates = 0, scales = 0; rotates < mix.rotateBys || scales < mix.scaleTos;) {
        mw::SceneObject& o = world.createObject("spinner");
        const bool rotate = scales >= mix.scaleTos || (rotates < mix.rotateBys && rotates <= scales);
        if (rotate) {
            tweens.rotateBy(o, {0, 1, 0}).duration(2.0).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
            ++rotates;
        } else {
            tweens.scaleTo(o, 1.2f).duration(0.5).loop(mw::Loop::PingPong);
            ++scales;
        }
    }
    for (int i = 0; i < mix.calls; ++i) drifters[static_cast<std::size_t>(i)]->schedule("Again", 0.01 * (i % 400));
    world.time().targetFrameRate = 100;
    world.frame(0.01); // starts

    for (auto _ : state) world.frame(0.01);

    state.counters["tweens"] = static_cast<double>(tweens.count());
    state.counters["pendingCalls"] = static_cast<double>(world.scheduler().pending());
}

// The figure: 2,000 behaviours, 2,000 tweens (half rotate-bys, half scale-tos), 500 pending calls.
void BM_Frame(benchmark::State& state) { runFrames(state, {2000, 1000, 1000, 500}); }
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// Its parts alone, to see which costs what (not part of `make bench`'s figures).
void BM_FrameBehaviours(benchmark::State& state) { runFrames(state, {2000, 0, 0, 0}); }
void BM_FrameRotateBys(benchmark::State& state) { runFrames(state, {0, 1000, 0, 0}); }
void BM_FrameScaleTos(benchmark::State& state) { runFrames(state, {0, 0, 1000, 0}); }
BENCHMARK(BM_FrameBehaviours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRotateBys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameScaleTos)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
