// Timed sequences: coroutines that wait in game time and die with their owner.
#include <gtest/gtest.h>

#include <functional>

#include "support/Recorder.h"

using namespace mw;

namespace {

// A behaviour whose coroutine Run notes the game time each time it gets control: at its start,
// after wait(0.25), after nextFrame and after wait(1.0). The tests start it directly or by name,
// step the World frame by frame and compare wokeAt with the expected times. The length of wokeAt
// tells how far a run got, and the counter behind alive tells whether its locals have been
// destroyed.
class Stepper : public Behaviour {
public:
    std::vector<double> wokeAt;
    int* alive = nullptr; // counts live coroutine frames through a guard local

    static void bind(Fields<Stepper>& f) { f.op("Run", &Stepper::Run); }

    // As a local of the coroutine, it is destroyed both when Run finishes and when a suspended Run
    // is thrown away, so the count drops in either case. A null pointer turns counting off.
    struct Guard {
        int* count;
        explicit Guard(int* c) : count(c) {
            if (count) ++*count;
        }
        ~Guard() {
            if (count) --*count;
        }
    };

    Sequence Run() {
        Guard guard(alive);
        wokeAt.push_back(world().time().time);
        co_await wait(0.25);
        wokeAt.push_back(world().time().time);
        co_await nextFrame();
        wokeAt.push_back(world().time().time);
        co_await wait(1.0);
        wokeAt.push_back(world().time().time);
    }
};

TEST(Sequence, WakesOnTheFirstFrameAtOrAfterEachDueTime) {
    World world;
    auto& s = world.createObject("s").addComponent<Stepper>();
    // A frame of length 0 leaves the clock at 0, so the times expected below count from there.
    world.frame(0);
    s.startSequence(s.Run());
    ASSERT_EQ(s.wokeAt.size(), 1u) << "runs at once up to its first wait";
    for (int i = 0; i < 200; ++i) world.frame(1.0 / 60);
    ASSERT_EQ(s.wokeAt.size(), 4u);
    const double frame = 1.0 / 60;
    // 0.25 s is 15 frames at 60 fps exactly; nextFrame is one frame; 1 s is 60 frames.
    EXPECT_NEAR(s.wokeAt[1], 15 * frame, 1e-9);
    EXPECT_NEAR(s.wokeAt[2], 16 * frame, 1e-9);
    // Each wait counts from the wake-up before it: 15 + 1 = 16, then 16 + 60 = 76, well within the
    // 200 frames run.
    EXPECT_NEAR(s.wokeAt[3], 76 * frame, 1e-9);
    EXPECT_EQ(world.sequences().running(), 0u) << "a finished sequence is freed";
}

TEST(Sequence, WaitRoundsUpToTheNextFrame) {
    World world;
    auto& s = world.createObject("s").addComponent<Stepper>();
    world.frame(0);
    s.startSequence(s.Run());
    for (int i = 0; i < 30; ++i) world.frame(0.1);
    ASSERT_GE(s.wokeAt.size(), 2u);
    EXPECT_NEAR(s.wokeAt[1], 0.3, 1e-9) << "0.25 s falls between frames: it wakes at 0.3";
}

TEST(Sequence, StartedByNameAsAScheduledCall) {
    World world;
    auto& s = world.createObject("s").addComponent<Stepper>();
    s.schedule("Run", 0.1);
    for (int i = 0; i < 10; ++i) world.frame(0.01);
    ASSERT_EQ(s.wokeAt.size(), 1u);
    EXPECT_NEAR(s.wokeAt[0], 0.1, 1e-9);
}

TEST(Sequence, DiesWithItsObjectAndItsLocalsAreDestroyed) {
    // Declared before the World so that it outlives it: a guard destroyed along with the world
    // still writes through this pointer.
    int alive = 0;
    World world;
    auto& s = world.createObject("s").addComponent<Stepper>();
    s.alive = &alive;
    world.frame(0);
    s.startSequence(s.Run());
    EXPECT_EQ(alive, 1);
    s.object().destroy();
    world.frame(0.01);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(world.sequences().running(), 0u);
    for (int i = 0; i < 100; ++i) world.frame(0.01); // the pending wake-up must not touch freed memory
}

TEST(Sequence, EndsWhenItsBehaviourIsAsleepAtItsWakeUp) {
    struct Case {
        const char* how;
        // True puts the behaviour to sleep, false wakes it again.
        std::function<void(Stepper&, bool)> sleep;
    };
    const Case cases[] = {
        {"disabled", [](Stepper& s, bool on) { s.setEnabled(!on); }},
        {"object inactive", [](Stepper& s, bool on) { s.object().setActive(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        int alive = 0;
        World world;
        auto& s = world.createObject("s").addComponent<Stepper>();
        s.alive = &alive;
        world.frame(0);
        // Each cycle starts a sequence, and puts the behaviour to sleep over its first wake-up.
        for (int cycle = 0; cycle < 100; ++cycle) {
            s.startSequence(s.Run());
            c.sleep(s, true);
            // 30 frames of 0.01 pass the 0.25 s wake-up while the behaviour sleeps. With fewer
            // than 25 it would be awake again in time and the sequence would go on.
            for (int i = 0; i < 30; ++i) world.frame(0.01);
            c.sleep(s, false);
        }
        EXPECT_EQ(world.sequences().running(), 0u);
        EXPECT_EQ(alive, 0) << "an ended sequence's locals are destroyed";
        EXPECT_EQ(s.wokeAt.size(), 100u) << "each ran only up to its first wait";
    }
}

TEST(Sequence, StandsStillWhileTimeScaleIsZeroExceptForNextFrame) {
    World world;
    auto& s = world.createObject("s").addComponent<Stepper>();
    world.frame(0);
    s.startSequence(s.Run());
    world.time().timeScale = 0;
    // At normal speed these frames would add up to 1 s and pass the 0.25 s wait.
    for (int i = 0; i < 100; ++i) world.frame(0.01);
    EXPECT_EQ(s.wokeAt.size(), 1u);
}

} // namespace
