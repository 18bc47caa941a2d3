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

void BM_Frame(benchmark::State& state) {
    mw::World world;
    auto& tweens = world.subsystem<mw::Tweens>();
    constexpr int kBehaviours = 2000, kTweens = 2000, kCalls = 500;
    std::vector<Drifter*> drifters;
    for (int i = 0; i < kBehaviours; ++i) {
        mw::SceneObject& o = world.createObject("car");
        o.setLocalPosition({static_cast<float>(i % 40), 0, static_cast<float>(i % 100) - 50});
        auto& d = o.addComponent<Drifter>();
        d.speed = 1.0f + static_cast<float>(i % 7);
        drifters.push_back(&d);
    }
    for (int i = 0; i < kTweens; ++i) {
        mw::SceneObject& o = world.createObject("spinner");
        if (i % 2 == 0)
            tweens.rotateBy(o, {0, 1, 0}).duration(2.0).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
        else
            tweens.scaleTo(o, 1.2f).duration(0.5).loop(mw::Loop::PingPong);
    }
    for (int i = 0; i < kCalls; ++i) drifters[static_cast<std::size_t>(i)]->schedule("Again", 0.01 * (i % 400));
    world.time().targetFrameRate = 100;
    world.frame(0.01); // starts

    for (auto _ : state) world.frame(0.01);

    state.counters["tweens"] = static_cast<double>(tweens.count());
    state.counters["pendingCalls"] = static_cast<double>(world.scheduler().pending());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
