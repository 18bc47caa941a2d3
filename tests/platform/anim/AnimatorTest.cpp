// The animator: keyed poses read by straight lines, events at their times, looping, holding
// still while disabled, clips written in a scene file, and faults in a clip reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animations.h"
#include "platform/anim/Animator.h"
#include "platform/app/EngineComponents.h"
#include "platform/content/MemoryContent.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/Recorder.h"

namespace {

using mw::Animator;
using mw::Vec3;
using mwtest::Journal;

TEST(AnimationTrack, ReadsStraightLinesBetweenKeys) {
    mw::AnimationTrack track;
    track.times = {0.5, 1.5, 2, 2, 3};
    track.values = {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 0, 0}, {0, 0, 8}};
    struct Case {
        double time;
        Vec3 value;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},     // before the first key: the first value
        {0.5, {0, 0, 0}},   {1, {5, 0, 0}},    {1.5, {10, 0, 0}}, {1.75, {10, 2, 0}},
        {2, {0, 0, 0}},     // two keys at one time: a jump to the later one
        {2.5, {0, 0, 4}},   {3, {0, 0, 8}},
        {9, {0, 0, 8}},     // after the last key: the last value
    };
    for (const Case& c : cases) {
        const Vec3 v = track.sample(c.time);
        EXPECT_NEAR(v.x, c.value.x, 1e-5) << "at " << c.time;
        EXPECT_NEAR(v.y, c.value.y, 1e-5) << "at " << c.time;
        EXPECT_NEAR(v.z, c.value.z, 1e-5) << "at " << c.time;
    }
}

// The operations clip events call, written down as they run.
struct Croaker : mw::Behaviour {
    Journal* journal = nullptr;
    static void bind(mw::Fields<Croaker>& f) { f.op("Ping", &Croaker::Ping).op("Pong", &Croaker::Pong); }
    void Ping() { journal->push_back("frog.Ping"); }
    void Pong() { journal->push_back("frog.Pong"); }
};

// A frog whose body hops: the root rises and falls, the body squashes and turns.
class Hop : public ::testing::Test {
protected:
    void SetUp() override {
        mw::registerEngineComponents();
        scope.emplace(world);
        frog = &world.createObject("Frog");
        body = &world.createObject("Body", frog);
        frog->addComponent<Croaker>().journal = &journal;
        animator = &frog->addComponent<Animator>();
        animator->length = 1;
        animator->paths = {"", "Body", "Body"};
        animator->properties = {"position", "scale", "rotation"};
        animator->times = {{0, 0.5, 1}, {0, 1}, {0, 1}};
        animator->values = {{{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, {{1, 1, 1}, {2, 0.5f, 1}}, {{0, 0, 0}, {0, 90, 0}}};
    }
    // Brings the frog to life: the animator reads its clip as it wakes.
    void start() { scope.reset(); }
    // Frames of `step` seconds until `seconds` of game time have passed.
    void run(double seconds, double step = 0.05) {
        if (scope) start();
        const int frames = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < frames; ++i) world.frame(step);
    }

    Journal journal;
    mw::World world;
    std::optional<mw::World::BuildScope> scope;
    mw::SceneObject* frog = nullptr;
    mw::SceneObject* body = nullptr;
    Animator* animator = nullptr;
};

void expectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST_F(Hop, EachTrackMovesItsObjectAlongItsKeys) {
    run(0.25);
    expectNear(frog->localPosition(), {0, 1, 0});
    expectNear(body->localScale(), {1.25f, 0.875f, 1});
    expectNear(body->localEulerAngles(), {0, 22.5f, 0});
    run(0.5);
    expectNear(frog->localPosition(), {0, 1, 0});
    expectNear(body->localScale(), {1.75f, 0.625f, 1});
}

TEST_F(Hop, AClipThatDoesNotLoopStopsOnItsLastPose) {
    run(3);
    EXPECT_TRUE(animator->finished());
    EXPECT_DOUBLE_EQ(animator->time(), 1);
    expectNear(frog->localPosition(), {0, 0, 0});
    expectNear(body->localScale(), {2, 0.5f, 1});
    // Once it stopped it no longer writes: the game may move the frog on.
    frog->setLocalPosition({3, 0, 0});
    run(0.5);
    expectNear(frog->localPosition(), {3, 0, 0});

    animator->restart();
    run(0.5);
    expectNear(frog->localPosition(), {0, 2, 0});
}

TEST_F(Hop, ALoopingClipStartsOverWhereItEnds) {
    animator->loop = true;
    run(1.25, 0.05);
    EXPECT_FALSE(animator->finished());
    EXPECT_NEAR(animator->time(), 0.25, 1e-9);
    expectNear(frog->localPosition(), {0, 1, 0});
    // One long frame may pass the end more than once.
    world.frame(2.5);
    EXPECT_NEAR(animator->time(), 0.75, 1e-9);
    expectNear(frog->localPosition(), {0, 1, 0});
}

TEST_F(Hop, EventsRunTheirOperationsAtTheirTimes) {
    animator->eventTimes = {0.3, 0, 1, 0.3};
    animator->eventOps = {"Pong", "Ping", "Ping", "Ping"};
    start();
    std::vector<std::string> heard;
    for (int frame = 1; frame <= 12; ++frame) {
        world.frame(0.1);
        for (const std::string& j : journal) heard.push_back(std::to_string(frame) + " " + j);
        journal.clear();
    }
    // Equal times keep their order in the lists; the one at 0 runs as the clip begins.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 frog.Ping", "3 frog.Pong", "3 frog.Ping", "10 frog.Ping"}));
}

TEST_F(Hop, ALoopingClipRunsItsEventsOnEachLoop) {
    animator->loop = true;
    animator->eventTimes = {0, 0.5};
    animator->eventOps = {"Ping", "Pong"};
    start();
    run(2.25, 0.25);
    EXPECT_EQ(journal, (Journal{"frog.Ping", "frog.Pong", "frog.Ping", "frog.Pong", "frog.Ping"}));
    journal.clear();
    world.frame(2); // from 0.25 across two whole loops
    EXPECT_EQ(journal, (Journal{"frog.Pong", "frog.Ping", "frog.Pong", "frog.Ping"}));
}

TEST_F(Hop, AnEventSeesTheNewPoseAndMayChangeIt) {
    struct Lander : mw::Behaviour {
        Vec3 seen{-1};
        static void bind(mw::Fields<Lander>& f) { f.op("Land", &Lander::Land); }
        void Land() {
            seen = object().localPosition();
            object().setLocalPosition({5, 5, 5});
        }
    };
    auto& lander = frog->addComponent<Lander>();
    animator->eventTimes = {0.5};
    animator->eventOps = {"Land"};
    run(0.5);
    expectNear(lander.seen, {0, 2, 0});
    expectNear(frog->localPosition(), {5, 5, 5});
}

TEST_F(Hop, DisabledItHoldsStillAndGoesOnWhenEnabled) {
    animator->setEnabled(false);
    frog->setLocalPosition({7, 0, 0});
    run(0.5);
    EXPECT_DOUBLE_EQ(animator->time(), 0);
    expectNear(frog->localPosition(), {7, 0, 0});

    animator->setEnabled(true);
    run(0.25);
    expectNear(frog->localPosition(), {0, 1, 0});
    animator->setEnabled(false);
    run(0.5);
    expectNear(frog->localPosition(), {0, 1, 0});
    animator->setEnabled(true);
    run(0.25);
    expectNear(frog->localPosition(), {0, 2, 0});

    // Paused game time holds it too.
    world.time().timeScale = 0;
    run(0.5);
    expectNear(frog->localPosition(), {0, 2, 0});
}

TEST_F(Hop, AnEventThatStopsTheClipDropsTheRestOfItsFrame) {
    struct Stopper : mw::Behaviour {
        static void bind(mw::Fields<Stopper>& f) { f.op("Stop", &Stopper::Stop); }
        void Stop() { object().getComponent<Animator>()->setEnabled(false); }
    };
    frog->addComponent<Stopper>();
    animator->eventTimes = {0.2, 0.2, 0.4};
    animator->eventOps = {"Stop", "Ping", "Ping"};
    start();
    world.frame(0.5);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(Hop, AnEventWithNoSuchOperationIsReportedOnce) {
    animator->loop = true;
    animator->eventTimes = {0.5};
    animator->eventOps = {"Croak"};
    start();
    mw::LogCapture log;
    run(3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Animator on 'Frog': event at 0.5 s: nothing on 'Frog' has the operation 'Croak'");
}

// Runs what it is given in its next frame tick and late tick, once each.
struct Hand : mw::Behaviour {
    std::function<void()> onUpdate, onLateUpdate;
    void update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void lateUpdate() override {
        if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
    }
};

// The subsystem sweeps its list only when an animator may have gone; each way one goes must
// still take it out at the end of that frame's step, after frames with nothing to sweep, while
// the one that stays goes on moving.
TEST(Animations, AnAnimatorThatGoesLeavesTheListAndTheOthersPlayOn) {
    struct Case {
        const char* how;
        std::function<void(mw::World&, mw::SceneObject& going, Animator& animator)> go;
        // Animators listed after that frame and after the next: a removed one is gone at once,
        // a destroyed object's at the end of the frame, so from the next frame's sweep.
        std::size_t after, afterNext;
    };
    const Case cases[] = {
        {"removed", [](mw::World&, mw::SceneObject& o, Animator& a) { o.removeComponent(a); }, 1, 1},
        {"its object destroyed", [](mw::World&, mw::SceneObject& o, Animator&) { o.destroy(); }, 2, 1},
        {"its parent destroyed", [](mw::World&, mw::SceneObject& o, Animator&) { o.parent()->destroy(); }, 2, 1},
        {"removed while asleep, then woken",
         [](mw::World&, mw::SceneObject& o, Animator& a) {
             o.setActive(false);
             o.removeComponent(a);
             o.setActive(true);
         },
         1, 1},
        {"another added to a sleeping object, removed and woken",
         [](mw::World&, mw::SceneObject& o, Animator&) {
             o.setActive(false);
             auto& fresh = o.addComponent<Animator>(); // asleep: it wakes with its object
             fresh.length = 1;
             o.removeComponent(fresh);
             o.setActive(true); // it wakes and joins the list, already on its way out
         },
         2, 2},
        {"another removed in a frame tick and woken in a late one, after the sweep",
         [](mw::World& w, mw::SceneObject& o, Animator&) {
             o.setActive(false);
             auto& fresh = o.addComponent<Animator>();
             fresh.length = 1;
             auto& hand = w.createObject("hand").addComponent<Hand>();
             w.frame(0.1); // the hand starts
             hand.onUpdate = [&o, &fresh] { o.removeComponent(fresh); };
             hand.onLateUpdate = [&o] { o.setActive(true); }; // it joins the list after the sweep
         },
         3, 2},
    };
    mw::registerEngineComponents();
    auto bob = [](mw::SceneObject& o) {
        auto& a = o.addComponent<Animator>();
        a.length = 1;
        a.loop = true;
        a.paths = {""};
        a.properties = {"position"};
        a.times = {{0, 1}};
        a.values = {{{0, 0, 0}, {0, 10, 0}}};
        return &a;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        mw::World world;
        std::optional<mw::World::BuildScope> scope(world); // the clips are in place when they wake
        mw::SceneObject& holder = world.createObject("holder");
        mw::SceneObject& going = world.createObject("going", &holder);
        mw::SceneObject& staying = world.createObject("staying");
        Animator* goingAnimator = bob(going);
        bob(staying);
        scope.reset();
        auto& animations = world.subsystem<mw::Animations>();
        for (int i = 0; i < 5; ++i) world.frame(0.1);
        ASSERT_EQ(animations.count(), 2u);
        c.go(world, going, *goingAnimator);
        const float before = staying.localPosition().y;
        world.frame(0.1);
        EXPECT_EQ(animations.count(), c.after);
        EXPECT_NEAR(staying.localPosition().y, before + 1, 1e-4);
        world.frame(0.1);
        EXPECT_EQ(animations.count(), c.afterNext);
        EXPECT_NEAR(staying.localPosition().y, before + 2, 1e-4);
    }
}

// Takes another component away when a clip's event calls it.
struct Dropper : mw::Behaviour {
    mw::Component* victim = nullptr;
    static void bind(mw::Fields<Dropper>& f) { f.op("Drop", &Dropper::Drop); }
    void Drop() { victim->object().removeComponent(*victim); }
};

// The walk keeps the animators it found while the world's structure stands; an event's
// operation that removes an animator later in the same walk changes it, and the removed one
// must not move, not even in that walk.
TEST(Animations, AnAnimatorRemovedByAnEarlierOnesEventMovesNoMore) {
    mw::registerEngineComponents();
    mw::World world;
    std::optional<mw::World::BuildScope> scope(world);
    mw::SceneObject& first = world.createObject("first");
    mw::SceneObject& second = world.createObject("second");
    auto& dropper = first.addComponent<Dropper>();
    auto& clock = first.addComponent<Animator>();
    clock.length = 1;
    clock.eventTimes = {0.25};
    clock.eventOps = {"Drop"};
    auto& bob = second.addComponent<Animator>();
    bob.length = 1;
    bob.loop = true;
    bob.paths = {""};
    bob.properties = {"position"};
    bob.times = {{0, 1}};
    bob.values = {{{0, 0, 0}, {0, 10, 0}}};
    dropper.victim = &bob;
    scope.reset();
    world.frame(0.1);
    world.frame(0.1);
    EXPECT_NEAR(second.localPosition().y, 2, 1e-4);
    world.frame(0.1); // the event at 0.25 removes the second animator before its turn
    EXPECT_NEAR(second.localPosition().y, 2, 1e-4);
    world.frame(0.1);
    EXPECT_NEAR(second.localPosition().y, 2, 1e-4);
    EXPECT_EQ(world.subsystem<mw::Animations>().count(), 1u);
}

TEST(AnimatorClip, FaultsAreReportedOnceAndTheRestPlays) {
    struct Case {
        const char* says;
        std::function<void(Animator&)> spoil;
    };
    // Track 0 is good; each case spoils track 1 (or the lists as a whole).
    const Case cases[] = {
        {"track 1 ('Body' colour): unknown property 'colour' (known: position, rotation, scale); the track is left out",
         [](Animator& a) { a.properties[1] = "colour"; }},
        {"track 1 ('Tail' scale): no object at that path under 'Frog'; the track is left out",
         [](Animator& a) { a.paths[1] = "Tail"; }},
        {"track 1 ('Body' scale): has 2 times but 1 values; the track is left out",
         [](Animator& a) { a.values[1].pop_back(); }},
        {"track 1 ('Body' scale): has no keys; the track is left out",
         [](Animator& a) {
             a.times[1].clear();
             a.values[1].clear();
         }},
        {"track 1 ('Body' scale): key 1 has time 0.5 after 1; times must not fall; the track is left out",
         [](Animator& a) { a.times[1] = {1, 0.5}; }},
        {"track 1 ('Body' scale): key 0 has time -1; times are 0 or more; the track is left out",
         [](Animator& a) { a.times[1] = {-1, 1}; }},
        {"paths has 2 entries but values has 1; the unmatched ones are left out",
         [](Animator& a) { a.values.pop_back(); }},
        {"eventTimes has 1 entries but eventOps has 0; the unmatched ones are left out",
         [](Animator& a) { a.eventOps.clear(); }},
        {"event 0 ('Ping') at 3 s is past the clip's length 2 s and would never run; the event is left out",
         [](Animator& a) {
             a.length = 2;
             a.eventTimes[0] = 3;
         }},
        {"length must be 0 or more, got -1; using the last key or event, 1",
         [](Animator& a) { a.length = -1; }},
    };
    mw::registerEngineComponents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        mw::World world;
        mw::LogCapture log;
        mw::SceneObject* frog = nullptr;
        {
            mw::World::BuildScope scope(world); // the animator wakes, and reads its clip, as this ends
            frog = &world.createObject("Frog");
            world.createObject("Body", frog);
            auto& a = frog->addComponent<Animator>();
            a.paths = {"", "Body"};
            a.properties = {"position", "scale"};
            a.times = {{0, 1}, {0, 1}};
            a.values = {{{0, 0, 0}, {4, 0, 0}}, {{1, 1, 1}, {3, 3, 3}}};
            a.eventTimes = {0.5};
            a.eventOps = {"Ping"};
            c.spoil(a);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], std::string("Animator on 'Frog': ") + c.says);
        world.frame(0.5);
        EXPECT_NEAR(frog->localPosition().x, 2, 1e-5) << "the good track still plays";
    }
}

TEST(AnimatorClip, ASceneFileWritesTheClipAsLists) {
    mw::registerEngineComponents();
    mw::ComponentRegistry::instance().add<mwtest::Recorder>();
    const std::string scene = R"({
      "objects": [{
        "name": "Log",
        "components": {
          "Recorder": {},
          "Animator": {
            "length": 2, "loop": true,
            "paths": ["", "Bark"],
            "properties": ["position", "rotation"],
            "times": [[0, 1, 2], [0, 2]],
            "values": [[[0, 0, 0], [0, -0.5, 0], [0, 0, 0]], [[0, 0, 0], [0, 0, 360]]],
            "eventTimes": [1],
            "eventOps": ["Ping"]
          }
        },
        "children": [{"name": "Bark"}]
      }]
    })";
    mw::MemoryContent content({{"River", scene}}, {});
    Journal journal;
    mw::World world;
    world.addContentSource(content);
    std::string error;
    ASSERT_TRUE(world.loadSceneNow("River", &error)) << error;
    mw::SceneObject* log = world.find("Log");
    ASSERT_NE(log, nullptr);
    log->getComponent<mwtest::Recorder>()->journal = &journal;
    log->getComponent<mwtest::Recorder>()->label = "log";
    for (int i = 0; i < 15; ++i) world.frame(0.1);
    EXPECT_NEAR(log->localPosition().y, -0.25, 1e-5);
    EXPECT_NEAR(world.find("Log/Bark")->localEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "log.Ping"), 1);
}

} // namespace
