// Continuous collision: a small body fast enough to cross a thin floor or wall in one step is
// stopped at it; one that has it turned off, or is too big to be swept, is not.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

namespace {

struct FastBodyCase {
    const char* name;
    Vec3 size;              // of the moving box
    bool continuous;        // its continuousCollision field
    Vec3 start, velocity;   // over a 0.5-thick floor whose top is y = 0, or at a wall at x = 5
    bool stopped;           // it ends against the floor or the wall
};

class FastBodyTest : public ::testing::TestWithParam<FastBodyCase> {};

TEST_P(FastBodyTest, IsStoppedByThinGeometryOnlyWhenSwept) {
    const FastBodyCase& c = GetParam();
    World world;
    box(world, "Floor", {0, -0.25f, 0}, Motion::Static, {40, 0.5f, 40});
    box(world, "Wall", {5.1f, 2, 0}, Motion::Static, {0.2f, 4, 40});
    // A trigger in the way is no obstacle.
    box(world, "Volume", {2, 1, 0}, Motion::Static, {0.2f, 10, 40}, true);
    SceneObject& mover = box(world, "Mover", c.start, Motion::Dynamic, c.size);
    RigidBody& rb = bodyOf(mover);
    rb.continuousCollision = c.continuous;
    rb.freezeRotationX = rb.freezeRotationY = rb.freezeRotationZ = true;
    rb.setVelocity(c.velocity);
    steps(world, 30);
    const Vec3 at = mover.position();
    const bool onFloor = std::abs(at.y - c.size.y / 2) < 0.05f;
    const bool atWall = std::abs(at.x - (5 - c.size.x / 2)) < 0.05f;
    if (c.velocity.x > 0)
        EXPECT_EQ(atWall, c.stopped) << "x = " << at.x;
    else
        EXPECT_EQ(onFloor, c.stopped) << "y = " << at.y;
}

INSTANTIATE_TEST_SUITE_P(
    ContinuousCollision, FastBodyTest,
    ::testing::Values(
        FastBodyCase{"SmallBodyDroppingOntoAThinFloor", {0.8f, 0.8f, 0.8f}, true, {0, 3, 0}, {0, -200, 0}, true},
        FastBodyCase{"SmallBodyWithItTurnedOff", {0.8f, 0.8f, 0.8f}, false, {0, 3, 0}, {0, -200, 0}, false},
        FastBodyCase{"SmallBodyIntoAThinWall", {0.8f, 0.8f, 0.8f}, true, {0, 1, 0}, {150, 0, 0}, true},
        FastBodyCase{"BodyTooBigToBeSwept", {3, 0.4f, 3}, true, {0, 3, 0}, {0, -300, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContinuousCollision, ABodySlidingFastAlongTheGroundItStandsOnIsNotHeldBack) {
    World world;
    box(world, "Floor", {0, -0.25f, 0}, Motion::Static, {400, 0.5f, 40});
    SceneObject& puck = box(world, "Puck", {0, 0.4f, 0}, Motion::Dynamic, {0.8f, 0.8f, 0.8f});
    steps(world, 10);
    RigidBody& rb = bodyOf(puck);
    rb.freezeRotationX = rb.freezeRotationY = rb.freezeRotationZ = true;
    rb.setVelocity({100, 0, 0});
    steps(world, 5);
    EXPECT_GT(puck.position().x, 7.0f); // friction slows it, but it crosses 2 units a step
    EXPECT_NEAR(puck.position().y, 0.4f, 0.02f);
}

} // namespace
