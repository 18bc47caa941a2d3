// A kinematic platform moved by movePosition carries what rests on it.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

TEST(KinematicCarry, BoxOnMovingPlatformRidesAlong) {
    World world;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 4});
    SceneObject& crate = box(world, "Crate", {0, 0.76f, 0});
    steps(world, 25); // settle
    const Vec3 crateStart = crate.position();
    const Vec3 raftStart = raft.position();

    raft.addComponent<Drift>().velocity = {1.5f, 0, 0};
    steps(world, 75);
    const float raftTravel = raft.position().x - raftStart.x;
    const float crateTravel = crate.position().x - crateStart.x;
    EXPECT_NEAR(raftTravel, 1.5f * 75 * float(kStep), 1e-3f);
    EXPECT_NEAR(crateTravel, raftTravel, 0.15f);
    EXPECT_NEAR(crate.position().y, 0.75f, 0.03f); // still on top
    EXPECT_NEAR(bodyOf(raft).velocity().x, 1.5f, 1e-3f);
    EXPECT_NEAR(bodyOf(crate).velocity().x, 1.5f, 0.05f);
}

TEST(KinematicCarry, TeleportedKinematicBodyFlingsNothing) {
    World world;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 4});
    SceneObject& crate = box(world, "Crate", {0, 0.76f, 0});
    steps(world, 25);
    raft.setPosition({0.5f, 0, 0}); // the game moves it by hand, not with movePosition
    steps(world, 1);
    EXPECT_EQ(bodyOf(raft).velocity(), Vec3(0));
    EXPECT_LT(std::abs(bodyOf(crate).velocity().x), 0.05f);
}
