// Two identical runs give identical poses and the same events in the same order.
#include <gtest/gtest.h>

#include <sstream>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

namespace {

// Plays one scripted scene twice in separate worlds and compares the results without any
// tolerance. run() builds the scene, steps it 150 times and returns the last pose of each crate
// together with the log its listeners filled, so both the end state and the order of events on the
// way are covered.
struct Outcome {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<std::string> events;
};

Outcome run() {
    World world;
    Outcome out;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {20, 1, 20});
    for (int i = 0; i < 4; ++i)
        listen(box(world, "Pad" + std::to_string(i), {float(i) * 2 - 3, 1, 0}, Motion::Static, {1.5f, 1, 1.5f}, true),
               out.events);
    SceneObject& raft = box(world, "Raft", {0, 0.75f, 4}, Motion::Kinematic, {3, 0.5f, 3});
    raft.addComponent<Drift>().velocity = {0.5f, 0, -1};
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 12; ++i) {
        // Crate 5, for example, starts at x = 1 - 1.5 + 0.5 = 0, y = 2 + 1.2 = 3.2, z = 2 - 1 = 1.
        SceneObject& c = box(world, "Crate" + std::to_string(i),
                             {float(i % 4) - 1.5f + 0.1f * float(i), 2.0f + float(i / 4) * 1.2f, float(i % 3) - 1},
                             Motion::Dynamic, {0.8f, 0.8f, 0.8f});
        c.setEulerAngles({float(i) * 7, float(i) * 13, 0});
        listen(c, out.events);
        crates.push_back(&c);
    }
    // Both changes are tied to a step index, so they fall at the same point of each run.
    for (int i = 0; i < 150; ++i) {
        if (i == 40) bodyOf(*crates[3]).setVelocity({0, 6, 2});
        if (i == 70) world.subsystem<Physics>().setGravity({0, -52, 0});
        steps(world, 1);
    }
    for (SceneObject* c : crates) {
        out.positions.push_back(c->position());
        out.rotations.push_back(c->rotation());
    }
    return out;
}

} // namespace

TEST(Determinism, IdenticalRunsGiveIdenticalPosesAndEventOrder) {
    const Outcome a = run();
    const Outcome b = run();
    // Two empty logs would compare equal and prove nothing.
    ASSERT_FALSE(a.events.empty());
    EXPECT_EQ(a.events, b.events);
    ASSERT_EQ(a.positions.size(), b.positions.size());
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
        EXPECT_EQ(a.positions[i], b.positions[i]) << "crate " << i;
        EXPECT_EQ(a.rotations[i], b.rotations[i]) << "crate " << i;
    }
}
