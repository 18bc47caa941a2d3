// Trigger entries: once per entry, both sides, nothing on stay or exit, and child triggers
// speaking for the body they move with.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

namespace {

// Moves a body to a series of x positions, one per step, either by teleporting it or, for a
// kinematic body, with movePosition.
class Shuttle : public Behaviour {
public:
    std::vector<float> xs;
    std::size_t next = 0;
    void fixedUpdate() override {
        if (next >= xs.size()) return;
        auto& rb = *object().getComponent<RigidBody>();
        const Vec3 to(xs[next++], 0, 0);
        if (rb.isKinematic)
            rb.movePosition(to);
        else
            object().setPosition(to);
    }
};

std::vector<float> enterStayLeaveEnter() {
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) xs.push_back(-5);
    for (int i = 0; i < 6; ++i) xs.push_back(0); // stays inside
    for (int i = 0; i < 4; ++i) xs.push_back(5); // out on the far side
    for (int i = 0; i < 4; ++i) xs.push_back(0.3f);
    return xs;
}

} // namespace

struct EntryCase {
    const char* name;
    Motion mover;
    bool solidVolume; // the volume is solid, the mover the trigger
};

class TriggerEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TriggerEntryTest, EachEntryIsReportedOnceToBothSides) {
    const EntryCase& c = GetParam();
    World world;
    std::vector<std::string> events;
    SceneObject& volume = box(world, "Water", {0, 0, 0}, Motion::Static, {2, 2, 2}, !c.solidVolume);
    SceneObject& frog = box(world, "Frog", {-5, 0, 0}, c.mover, {0.5f, 0.5f, 0.5f}, c.solidVolume);
    bodyOf(frog).useGravity = false;
    frog.addComponent<Shuttle>().xs = enterStayLeaveEnter();
    listen(volume, events);
    listen(frog, events);

    steps(world, 3 + 6);
    EXPECT_EQ(events, (std::vector<std::string>{"Water trigger Frog", "Frog trigger Water"}));
    steps(world, 4 + 4 + 5);
    EXPECT_EQ(count(events, "Water trigger Frog"), 2);
    EXPECT_EQ(count(events, "Frog trigger Water"), 2);
    EXPECT_EQ(events.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerEntryTest,
                         ::testing::Values(EntryCase{"TeleportedDynamic", Motion::Dynamic, false},
                                           EntryCase{"MovedKinematic", Motion::Kinematic, false},
                                           EntryCase{"TriggerOnTheBody", Motion::Dynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerEvents, ChildTriggerSpeaksForItsKinematicBody) {
    World world;
    std::vector<std::string> events;
    SceneObject& croc = box(world, "Croc", {0, 0, 0}, Motion::Kinematic, {3, 1, 1});
    SceneObject& jaws = box(world, "Jaws", {2, 0, 0}, Motion::Static, {1, 1, 1}, true, &croc);
    SceneObject& frog = box(world, "Frog", {4, 0, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    bodyOf(frog).useGravity = false;
    listen(croc, events);
    listen(jaws, events);
    listen(frog, events);
    steps(world, 2);
    EXPECT_TRUE(events.empty());

    // The croc swims toward the frog; its jaws reach the frog, its solid body does not.
    for (int i = 0; i < 20; ++i) {
        bodyOf(croc).movePosition(croc.position() + Vec3(0.1f, 0, 0));
        steps(world, 1);
    }
    EXPECT_EQ(count(events, "Jaws trigger Frog"), 1);
    EXPECT_EQ(count(events, "Croc trigger Frog"), 1);
    EXPECT_EQ(count(events, "Frog trigger Jaws"), 1);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_NEAR(jaws.position().x, 4.0f, 1e-4f); // the child moved with its body
}

TEST(TriggerEvents, OverlapOfBoundingBoxesAloneIsNoEntry) {
    World world;
    std::vector<std::string> events;
    SceneObject& reed = box(world, "Reed", {0, 0, 0}, Motion::Static, {1, 1, 1}, true);
    reed.setEulerAngles({0, 45, 0}); // a diamond seen from above; its bounding box reaches 0.707
    SceneObject& fly = box(world, "Fly", {0.6f, 0, 0.6f}, Motion::Dynamic, {0.2f, 0.2f, 0.2f});
    bodyOf(fly).useGravity = false;
    listen(fly, events);
    steps(world, 5);
    EXPECT_TRUE(events.empty());
    fly.setPosition({0.3f, 0, 0.3f});
    steps(world, 1);
    EXPECT_EQ(events, std::vector<std::string>{"Fly trigger Reed"});
}

TEST(TriggerEvents, AResizedStaticTriggerEntersWhatItNowReachesAndLeavesWhatItNoLongerDoes) {
    // A gift box's trigger pulses: its scale changes while it stands still. Each new reach is an
    // entry; a pulse while it already reaches is none; shrunk away and grown back is a new one,
    // also when, shrunk, its bounding box still overlaps the frog (a diamond seen from above
    // reaching towards the frog's corner): what it touched at its old size must not linger.
    World world;
    std::vector<std::string> events;
    SceneObject& gift = box(world, "Gift", {0, 0, 0}, Motion::Static, {1, 1, 1}, true);
    gift.setEulerAngles({0, 45, 0});
    // The frog's nearest corner is (1.5, 1.5): the diamond reaches it from a scale of 4.24, its
    // bounding box from 2.12.
    SceneObject& frog = box(world, "Frog", {2, 0, 2}, Motion::Kinematic);
    listen(frog, events);
    struct Pulse {
        const char* what;
        float scale; // of the gift, across
        long entries; // so far
    };
    const Pulse pulses[] = {
        {"short of the frog", 1, 0},
        {"grown over it", 5, 1},
        {"pulsing while over it", 5.4f, 1},
        {"pulsing back, still over it", 4.6f, 1},
        {"shrunk away, its bounds still over the frog", 3, 1},
        {"grown over it again", 5, 2},
        {"shrunk to nothing", 0, 2},
        {"grown back", 4.8f, 3},
    };
    for (const Pulse& p : pulses) {
        SCOPED_TRACE(p.what);
        gift.setLocalScale({p.scale, 1, p.scale});
        steps(world, 3);
        EXPECT_EQ(count(events, "Frog trigger Gift"), p.entries);
    }
}

TEST(TriggerEvents, ANewEntryIsFoundAmongTouchesThatGoOnAndThoseAreNotReportedAgain) {
    // Each step's touches are told from the last step's by their colliders' serials, in order:
    // a new one below, between or above touches that go on is still an entry, and those that go
    // on are none. Made in this order, the frog's pairs with Low, Mid and High sort that way.
    World world;
    std::vector<std::string> events;
    SceneObject& frog = box(world, "Frog", {0, 0, 0}, Motion::Kinematic);
    SceneObject& low = box(world, "Low", {10, 0, 0}, Motion::Static, {1, 1, 1}, true);
    SceneObject& mid = box(world, "Mid", {0.3f, 0, 0}, Motion::Static, {1, 1, 1}, true);
    SceneObject& high = box(world, "High", {10, 0, 0}, Motion::Static, {1, 1, 1}, true);
    listen(frog, events);
    struct Move {
        const char* what;
        SceneObject* trigger;
        float x;
        std::vector<std::string> entries; // so far
    };
    const std::vector<std::string> lowMid{"Frog trigger Mid", "Frog trigger Low"};
    const std::vector<std::string> lowMidHigh{"Frog trigger Mid", "Frog trigger Low", "Frog trigger High"};
    const Move moves[] = {
        {"the middle one alone", nullptr, 0, {"Frog trigger Mid"}},
        {"one below it", &low, -0.3f, lowMid},
        {"one above both", &high, 0.2f, lowMidHigh},
        {"the middle one away", &mid, 10, lowMidHigh},
        {"and back, between two that go on", &mid, -0.2f,
         {"Frog trigger Mid", "Frog trigger Low", "Frog trigger High", "Frog trigger Mid"}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        if (m.trigger) m.trigger->setPosition({m.x, 0, 0});
        steps(world, 3);
        EXPECT_EQ(events, m.entries);
    }
}

TEST(TriggerEvents, StaticTriggerAndStaticColliderReportNothing) {
    World world;
    std::vector<std::string> events;
    SceneObject& a = box(world, "Marker", {0, 0, 0}, Motion::Static, {1, 1, 1}, true);
    SceneObject& b = box(world, "Stone", {0.2f, 0, 0}, Motion::Static);
    listen(a, events);
    listen(b, events);
    steps(world, 5);
    EXPECT_TRUE(events.empty());
}

// A collider whose object is given another parent during play moves with the body it now stands
// under, or stays put once taken out from under its body. The physics keeps which body each
// collider stands under from step to step, so a change of parent must reach it.
struct ReparentCase {
    const char* name;
    bool startsUnderRaft;
    bool endsUnderRaft;
};

class ReparentTest : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(ReparentTest, AColliderGoesWithTheBodyItNowStandsUnder) {
    const ReparentCase& c = GetParam();
    World world;
    std::vector<std::string> events;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Dynamic);
    bodyOf(raft).useGravity = false;
    bodyOf(raft).setVelocity({5, 0, 0});
    SceneObject& flag = box(world, "Flag", {0, 3, 0}, Motion::Static, {1, 1, 1}, false, c.startsUnderRaft ? &raft : nullptr);
    // Up where only the flag can reach it, and ahead of where the raft starts.
    SceneObject& gate = box(world, "Gate", {5, 3, 0}, Motion::Static, {1, 1, 1}, true);
    listen(gate, events);
    steps(world, 2);

    flag.setParent(c.endsUnderRaft ? &raft : nullptr);
    steps(world, 60);
    EXPECT_GT(raft.position().x, 6.0f);
    EXPECT_EQ(count(events, "Gate trigger Flag"), c.endsUnderRaft ? 1 : 0);
    EXPECT_EQ(events.size(), c.endsUnderRaft ? 1u : 0u);
    if (c.endsUnderRaft)
        EXPECT_NEAR(flag.position().x, raft.position().x - 0.2f, 1e-3f); // where it was put: 0.2 behind
    else
        EXPECT_LT(flag.position().x, 1.0f); // left where it was taken out
}

INSTANTIATE_TEST_SUITE_P(Cases, ReparentTest,
                         ::testing::Values(ReparentCase{"PutUnderABody", false, true},
                                           ReparentCase{"TakenFromUnderItsBody", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
