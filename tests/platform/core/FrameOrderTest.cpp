// The order of one frame, and which behaviours each phase reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "support/Recorder.h"

using namespace mw;
using mwtest::Journal;

namespace {

// Notes when the tween phase runs, between the scheduled calls and the late ticks.
class PhaseProbe final : public Subsystem {
public:
    explicit PhaseProbe(World&) {}
    Journal* journal = nullptr;
    void fixedStep(double) override {
        if (journal) journal->push_back("physics.step");
    }
    void advance(double) override {
        if (journal) journal->push_back("tweens");
    }
};

TEST(FrameOrder, PhasesRunInTheFixedOrder) {
    Journal j;
    World world;
    world.subsystem<PhaseProbe>().journal = &j;
    auto& r = mwtest::addRecorder(world, j, "a", nullptr, /*ticks=*/true);
    r.schedule("Ping", 0);
    world.frame(0.02); // due: the start, then the delay-0 call
    r.object().destroy();
    world.frame(0.02);

    const Journal expected = {
        "a.awake", "a.onEnable",
        // frame 1: the behaviour has not started, so no physics tick for it yet
        "physics.step", "a.start", "a.update", "a.Ping", "tweens", "a.lateUpdate",
        // frame 2: removed at its end
        "a.fixedUpdate", "physics.step", "a.update", "tweens", "a.lateUpdate", "a.onDisable", "a.onDestroy"};
    EXPECT_EQ(j, expected);
}

TEST(FrameOrder, LateTicksComeAfterEveryFrameTick) {
    Journal j;
    World world;
    mwtest::addRecorder(world, j, "a", nullptr, true);
    mwtest::addRecorder(world, j, "b", nullptr, true);
    world.frame(0.01);
    j.clear();
    world.frame(0.01);
    std::erase_if(j, [](const std::string& line) { return line.ends_with("fixedUpdate"); });
    EXPECT_EQ(j, (Journal{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate"}));
}

TEST(FrameOrder, StartRunsOnlyOnActiveObjectsAndBeforeTheFirstTick) {
    Journal j;
    World world;
    SceneObject* inactive;
    {
        World::BuildScope scope(world);
        inactive = &world.createObject("sleeper");
        inactive->setActive(false);
        auto& r = inactive->addComponent<mwtest::Recorder>();
        r.journal = &j;
        r.label = "s";
    }
    world.frame(0.01);
    world.frame(0.01);
    EXPECT_TRUE(j.empty()) << "an inactive object neither wakes nor starts";

    inactive->setActive(true);
    EXPECT_EQ(j, (Journal{"s.awake", "s.onEnable"}));
    world.frame(0.01);
    EXPECT_EQ(j, (Journal{"s.awake", "s.onEnable", "s.start", "s.update", "s.lateUpdate"}));
}

// The start phase skips its walk while nothing a waiting behaviour depends on has changed; each
// way a waiting behaviour can become able to start must still start it, after frames in which
// the walk was skipped, and in the next start phase (not later).
TEST(FrameOrder, AWaitingBehaviourStartsAfterIdleFramesHoweverItWakes) {
    struct Waker : Behaviour {
        std::function<void()> onStart, onUpdate;
        void start() override {
            if (onStart) onStart();
        }
        void update() override {
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    struct Scene {
        SceneObject* parent;
        SceneObject* own;
        mwtest::Recorder* waiting;
    };
    struct Case {
        const char* how;
        bool parentActive, ownActive, enabled;
        std::function<void(World&, Scene&)> wake; // run between frames, after the idle ones
        int frames = 1; // until the start phase that must start it: 2 when it wakes during the next frame
    };
    const Case cases[] = {
        {"its object activated", true, false, true, [](World&, Scene& s) { s.own->setActive(true); }},
        {"its parent activated", false, true, true, [](World&, Scene& s) { s.parent->setActive(true); }},
        {"the behaviour enabled", true, true, false, [](World&, Scene& s) { s.waiting->setEnabled(true); }},
        {"moved under an active parent", false, true, true,
         [](World& w, Scene& s) { s.own->setParent(&w.createObject("awake parent")); }},
        {"activated by a start earlier in the same phase", true, false, true,
         [](World& w, Scene& s) {
             // Made after the waiting one, so its start runs after the waiting one was passed over.
             w.createObject("waker").addComponent<Waker>().onStart = [&s] { s.own->setActive(true); };
         },
         2},
        {"activated in an update", true, false, true,
         [](World& w, Scene& s) {
             auto& waker = w.createObject("waker").addComponent<Waker>();
             w.frame(0.01); // the waker starts
             waker.onUpdate = [&s] { s.own->setActive(true); };
         },
         2},
        {"activated and deactivated again, then activated", true, false, true,
         [](World& w, Scene& s) {
             s.own->setActive(true);
             s.own->setActive(false);
             w.frame(0.01);
             s.own->setActive(true);
         }},
    };
    for (const Case& c : cases) {
        Journal j;
        World world;
        Scene s{};
        {
            World::BuildScope scope(world);
            s.parent = &world.createObject("parent");
            s.own = &world.createObject("own", s.parent);
            s.waiting = &s.own->addComponent<mwtest::Recorder>();
            s.waiting->journal = &j;
            s.waiting->label = "w";
            s.waiting->setEnabled(c.enabled);
            s.parent->setActive(c.parentActive);
            s.own->setActive(c.ownActive);
        }
        for (int i = 0; i < 3; ++i) world.frame(0.01);
        EXPECT_EQ(std::count(j.begin(), j.end(), "w.start"), 0) << c.how << ": started while it could not";
        c.wake(world, s);
        for (int i = 1; i < c.frames; ++i) world.frame(0.01);
        EXPECT_EQ(std::count(j.begin(), j.end(), "w.start"), 0) << c.how << ": started before it could";
        world.frame(0.01);
        EXPECT_EQ(std::count(j.begin(), j.end(), "w.start"), 1) << c.how << ": not started in the next start phase";
        world.frame(0.01);
        EXPECT_EQ(std::count(j.begin(), j.end(), "w.start"), 1) << c.how << ": not started exactly once by the frame after";
    }
}

// A behaviour added to a live object after frames with nothing waiting starts next frame.
TEST(FrameOrder, ABehaviourAddedAfterIdleFramesStarts) {
    Journal j;
    World world;
    mwtest::addRecorder(world, j, "a");
    for (int i = 0; i < 3; ++i) world.frame(0.01);
    SceneObject& later = world.createObject("later");
    for (int i = 0; i < 2; ++i) world.frame(0.01);
    auto& r = later.addComponent<mwtest::Recorder>();
    r.journal = &j;
    r.label = "b";
    r.tickHooks = false;
    world.frame(0.01);
    EXPECT_EQ(j, (Journal{"a.awake", "a.onEnable", "a.start", "b.start"}));
}

TEST(FrameOrder, ObjectMadeDuringATickStartsBeforeItsOwnFirstTick) {
    struct Spawner : Behaviour {
        Journal* j = nullptr;
        bool done = false;
        void update() override {
            if (done) return;
            done = true;
            World::BuildScope scope(world());
            SceneObject& o = world().createObject("child");
            o.setTag("Fresh");
            auto& r = o.addComponent<mwtest::Recorder>();
            r.journal = j;
            r.label = "c";
            r.tickHooks = true;
        }
    };
    Journal j;
    World world;
    world.createObject("spawner").addComponent<Spawner>().j = &j;
    world.frame(0.01);
    EXPECT_NE(world.findWithTag("Fresh"), nullptr) << "a new object exists at once";
    EXPECT_EQ(j, (Journal{"c.awake", "c.onEnable"})) << "not ticked in the frame it was made";
    world.frame(0.01);
    EXPECT_EQ(j, (Journal{"c.awake", "c.onEnable", "c.start", "c.update", "c.lateUpdate"}));
}

TEST(FrameOrder, FixedStepsFollowTheAccumulatedScaledTime) {
    struct Counter : Behaviour {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    struct Case {
        double frameDelta;
        double timeScale;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {0.01, 1.0, 100, 50},  // 100 fps: a step every other frame
        {0.02, 1.0, 50, 50},   // one a frame
        {0.05, 1.0, 20, 50},   // slow frames catch up with several steps
        {0.01, 0.5, 100, 25},  // half speed
        {0.01, 0.0, 100, 0},   // paused: physics stands still
        // Frame lengths that binary fractions can't hold exactly: the accumulated second
        // falls a hair short of 50 steps, and the comparison's slack must still count the last.
        {1.0 / 60, 1.0, 60, 50},
        {1.0 / 30, 1.0, 30, 50},
        {1.0 / 144, 1.0, 144, 50},
    };
    for (const Case& c : cases) {
        World world;
        auto& counter = world.createObject("c").addComponent<Counter>();
        world.frame(0.0); // let it start
        world.time().timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) world.frame(c.frameDelta);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "delta " << c.frameDelta << " scale " << c.timeScale;
    }
}

TEST(FrameOrder, DisabledBehaviourIsNotTickedButItsObjectLives) {
    Journal j;
    World world;
    auto& r = mwtest::addRecorder(world, j, "a", nullptr, true);
    world.frame(0.01);
    r.setEnabled(false);
    j.clear();
    world.frame(0.01);
    EXPECT_TRUE(j.empty());
    r.setEnabled(true);
    world.frame(0.01);
    EXPECT_EQ(j, (Journal{"a.onEnable", "a.update", "a.lateUpdate"}));
}

// Removes its target from the target's object in its own update.
class RemovesInUpdate final : public Behaviour {
public:
    Component* target = nullptr;
    void update() override {
        if (Component* gone = std::exchange(target, nullptr)) gone->object().removeComponent(*gone);
    }
};

TEST(FrameOrder, ABehaviourRemovedDuringTheTicksIsNotTickedAgain) {
    Journal j;
    World world;
    auto& remover = world.createObject("x").addComponent<RemovesInUpdate>();
    auto& b = mwtest::addRecorder(world, j, "b", nullptr, true);
    mwtest::addRecorder(world, j, "c", nullptr, true);
    world.frame(0.01);
    j.clear();
    // Removed before its turn in the frame ticks: neither they nor the late ticks reach it,
    // while the one after it goes on; it goes at the frame's end.
    remover.target = &b;
    world.frame(0.01);
    world.frame(0.01);
    std::erase_if(j, [](const std::string& line) { return line.ends_with("fixedUpdate"); });
    EXPECT_EQ(j, (Journal{"c.update", "c.lateUpdate", "b.onDisable", "b.onDestroy", "c.update", "c.lateUpdate"}));
}

} // namespace

namespace {
// The world calls only the frame hooks a behaviour's class overrides; these override them in
// the ways that must still be seen: through a class in between, and privately.
class TicksLate : public Behaviour {
public:
    Journal* journal = nullptr;
    void lateUpdate() override { journal->push_back("lateUpdate"); }
};
class InheritsLate final : public TicksLate {};
class TicksPrivately final : public Behaviour {
public:
    Journal* journal = nullptr;

private:
    void fixedUpdate() override { journal->push_back("fixedUpdate"); }
    void update() override { journal->push_back("update"); }
};
} // namespace

TEST(FrameOrder, HooksOverriddenInAClassBetweenOrPrivatelyAreCalled) {
    Journal inherited, hidden;
    World world;
    world.createObject("a").addComponent<InheritsLate>().journal = &inherited;
    world.createObject("b").addComponent<TicksPrivately>().journal = &hidden;
    world.frame(0.02); // starts
    world.frame(0.02);
    EXPECT_EQ(inherited, (Journal{"lateUpdate", "lateUpdate"}));
    EXPECT_EQ(hidden, (Journal{"update", "fixedUpdate", "update"}));
}
