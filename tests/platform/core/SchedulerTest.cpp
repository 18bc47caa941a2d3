// Scheduled calls by name: due order, owners that go away, and delay 0 while paused.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/Recorder.h"

using namespace mw;
using mwtest::Journal;

namespace {

// Drives a World by hand, one frame call per step, and checks which scheduled operations ran and
// when. The tests that compare journal lines run a frame first and clear the journal before the
// frames they check, so earlier lines do not mix with the calls under test. Game time moves only
// inside frame, by the step times timeScale, so a delay can be counted in frames.
TEST(Scheduler, CallsRunByDueTimeThenInSchedulingOrder) {
    Journal j;
    World world;
    auto& a = mwtest::addRecorder(world, j, "a");
    auto& b = mwtest::addRecorder(world, j, "b");
    world.frame(0.01);
    j.clear();
    // b.Ping is due first, at 0.3. The other three share 0.5 and must keep the order of these
    // schedule calls, so neither the owner nor the operation's name settles a tie.
    a.schedule("Ping", 0.5);
    b.schedule("Ping", 0.3);
    b.schedule("Pong", 0.5);
    a.schedule("Pong", 0.5);
    for (int i = 0; i < 60; ++i) world.frame(0.01);
    EXPECT_EQ(j, (Journal{"b.Ping", "a.Ping", "b.Pong", "a.Pong"}));
}

TEST(Scheduler, ACallRunsOnTheFirstFrameAtOrAfterItsDueTime) {
    Journal j;
    World world;
    auto& a = mwtest::addRecorder(world, j, "a");
    world.frame(0);
    j.clear();
    double ranAt = -1;
    a.schedule("Ping", 0.6); // 0.6 is not a whole number of 0.01 frames in binary
    world.after(0.6, [&] { ranAt = world.time().time; });
    while (j.empty() && world.time().frameCount < 1000) world.frame(0.01);
    EXPECT_NEAR(world.time().time, 0.6, 1e-9) << "at 0.6 s exactly, not a frame late";
    EXPECT_NEAR(ranAt, 0.6, 1e-9);
}

TEST(Scheduler, CallsOfRemovedOrDisabledOwnersNeverRun) {
    struct Case {
        const char* what;
        void (*act)(mwtest::Recorder&);
    };
    const Case cases[] = {
        {"object destroyed", [](mwtest::Recorder& r) { r.object().destroy(); }},
        {"behaviour removed", [](mwtest::Recorder& r) { r.object().removeComponent(r); }},
        {"behaviour disabled", [](mwtest::Recorder& r) { r.setEnabled(false); }},
        {"object deactivated", [](mwtest::Recorder& r) { r.object().setActive(false); }},
    };
    for (const Case& c : cases) {
        Journal j;
        World world;
        auto& r = mwtest::addRecorder(world, j, "a");
        world.frame(0.01);
        r.schedule("Ping", 0.05);
        // The call is already pending when its owner goes away. The journal is cleared afterwards
        // because the act itself may write lines, and 20 frames of 0.01 then go well past the 0.05
        // delay.
        c.act(r);
        j.clear();
        for (int i = 0; i < 20; ++i) world.frame(0.01);
        for (const auto& line : j) EXPECT_NE(line, "a.Ping") << c.what;
    }
}

TEST(Scheduler, DelayZeroRunsNextFrameEvenWhileTimeStandsStill) {
    Journal j;
    World world;
    auto& a = mwtest::addRecorder(world, j, "a");
    world.frame(0.01);
    world.time().timeScale = 0;
    a.schedule("Ping", 0);
    a.schedule("Pong", 0.1); // waits for game time, which does not pass
    j.clear();
    world.frame(0.01);
    EXPECT_EQ(j, (Journal{"a.Ping"}));
    for (int i = 0; i < 50; ++i) world.frame(0.01);
    EXPECT_EQ(j, (Journal{"a.Ping"}));
    world.time().timeScale = 1;
    // The paused frames added nothing to game time, so the 0.1 delay is still whole here; eleven
    // frames of 0.01 carry it past its due time.
    for (int i = 0; i < 11; ++i) world.frame(0.01);
    EXPECT_EQ(j, (Journal{"a.Ping", "a.Pong"}));
}

TEST(Scheduler, ACallScheduledByACallWaitsForTheNextFrame) {
    struct Chain : Behaviour {
        std::vector<std::uint64_t> frames;
        static void bind(Fields<Chain>& f) { f.op("Again", &Chain::Again); }
        void Again() {
            frames.push_back(world().time().frameCount);
            // Rescheduling with delay 0 from inside the call would record the same frame three
            // times if it ran at once. The limit of three leaves the last two of the five frames
            // with nothing to do.
            if (frames.size() < 3) schedule("Again", 0);
        }
    };
    World world;
    auto& c = world.createObject("c").addComponent<Chain>();
    world.time().timeScale = 0;
    c.schedule("Again", 0);
    for (int i = 0; i < 5; ++i) world.frame(0.01);
    EXPECT_EQ(c.frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST(Scheduler, AnUnknownOperationIsLoggedAndNothingIsScheduled) {
    Journal j;
    World world;
    auto& a = mwtest::addRecorder(world, j, "a");
    LogCapture log;
    a.schedule("NoSuchThing", 0.1);
    EXPECT_TRUE(log.contains("no operation 'NoSuchThing'"));
    EXPECT_EQ(world.scheduler().pending(), 0u);
}

TEST(Scheduler, DestroyAfterADelayRemovesTheObjectThen) {
    World world;
    SceneObject& o = world.createObject("doomed");
    ObjectRef ref(o);
    o.destroy(0.5);
    // 49 frames reach 0.49 s, just short of the delay, and the fiftieth reaches 0.5. The ObjectRef
    // can still be tested after that, when the plain reference must no longer be used.
    for (int i = 0; i < 49; ++i) world.frame(0.01);
    EXPECT_TRUE(ref);
    world.frame(0.01);
    EXPECT_FALSE(ref);
}

} // namespace
