// A kinematic platform moved by movePosition carries what rests on it.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

TEST(KinematicCarry, BoxOnMovingPlatformRidesAlong) {
    World world;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 4});
    SceneObject& crate = box(world, "Crate", {0, 0.76f, 0});
    auto& drift = raft.addComponent<Drift>();
    steps(world, 25); // settle
    const Vec3 crateStart = crate.position();

    drift.velocity = {1.5f, 0, 0};
    steps(world, 25); // friction brings the crate up to speed
    EXPECT_LT(crateStart.x + 1.5f * 25 * float(kStep) - crate.position().x, 0.25f);
    const float raftAt = raft.position().x;
    const float crateAt = crate.position().x;
    steps(world, 50);
    EXPECT_NEAR(raft.position().x - raftAt, 1.5f * 50 * float(kStep), 1e-3f);
    EXPECT_NEAR(crate.position().x - crateAt, raft.position().x - raftAt, 0.01f);
    EXPECT_NEAR(crate.position().y, 0.75f, 0.02f); // still on top
    EXPECT_NEAR(bodyOf(raft).velocity().x, 1.5f, 1e-3f);
    EXPECT_NEAR(bodyOf(crate).velocity().x, 1.5f, 0.01f);
}

// A rider whose tilt is frozen rests its whole load on one contact point, about which plain
// friction can't hold it: the surfaces' twisting friction must stop it from wheeling off a
// platform that starts moving under it.
class TiltFrozenRiderTest : public ::testing::TestWithParam<float> {};

TEST_P(TiltFrozenRiderTest, KeepsItsPlaceOnAPlatformThatStartsMovingUnderIt) {
    const float speed = GetParam();
    World world;
    world.subsystem<Physics>().setGravity({0, -52, 0});
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {2, 1, 6});
    bodyOf(raft).useGravity = false;
    SceneObject& rider = box(world, "Rider", {0.3f, 0.9f, 1}, Motion::Dynamic, {0.8f, 0.8f, 0.8f});
    bodyOf(rider).mass = 2;
    bodyOf(rider).freezeRotationX = bodyOf(rider).freezeRotationZ = true;
    auto& drift = raft.addComponent<Drift>();
    steps(world, 25);
    drift.velocity = {0, 0, speed};
    steps(world, 50); // it slides until friction has brought it up to speed
    const Vec3 offset = rider.position() - raft.position();
    const float from = raft.position().z;
    steps(world, 500);
    const float travelled = raft.position().z - from;
    EXPECT_NEAR(travelled, speed * 10, 1e-2f);
    EXPECT_LT(glm::length(rider.position() - raft.position() - offset), 0.01f * travelled);
    EXPECT_LT(std::abs(bodyOf(rider).angularVelocity().y), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TiltFrozenRiderTest, ::testing::Values(1.0f, 3.0f, 6.0f),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param)); });

TEST(KinematicCarry, TurningPlatformTurnsItsRider) {
    World world;
    SceneObject& turntable = box(world, "Turntable", {0, 0, 0}, Motion::Kinematic, {6, 0.5f, 6});
    SceneObject& crate = box(world, "Crate", {0, 0.76f, 0});
    auto& drift = turntable.addComponent<Drift>();
    steps(world, 25);
    drift.spin = 45;
    steps(world, 100); // two seconds: 90 degrees
    EXPECT_NEAR(turntable.eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(crate.eulerAngles().y, 90.0f, 5.0f);
    EXPECT_LT(glm::length(Vec3(crate.position().x, 0, crate.position().z)), 0.05f);
}

TEST(KinematicCarry, ABodyThatNeverTurnsKeepsItsWorldRotationUnderATurningParentBody) {
    // The body's rotation in the world is the same every step, but its parent turned in the
    // same write-back: its rotation under the parent must be worked out again each step.
    World world;
    SceneObject& turntable = box(world, "Turntable", {0, 0, 0}, Motion::Kinematic, {6, 0.5f, 6});
    SceneObject& vane = box(world, "Vane", {0, 3, 0}, Motion::Dynamic, {1, 1, 1}, false, &turntable);
    RigidBody& rb = bodyOf(vane);
    rb.useGravity = false;
    rb.freezeRotationX = rb.freezeRotationY = rb.freezeRotationZ = true;
    auto& drift = turntable.addComponent<Drift>();
    steps(world, 5);
    drift.spin = 45;
    steps(world, 100); // 90 degrees
    EXPECT_NEAR(turntable.eulerAngles().y, 90.0f, 0.1f);
    EXPECT_NEAR(std::abs(glm::dot(vane.rotation(), Quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_NEAR(vane.eulerAngles().y, 0.0f, 0.01f);
}

TEST(KinematicCarry, ABodyUnderAParentBodyThatSlidesStaysWhereItIsInTheWorld) {
    // The write-back places a body under its parent as the parent stands after this step: the
    // parent, a body too, is written first, and its child's place under it is worked out from
    // its new pose, not the one it had when the write-back began.
    World world;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 4});
    SceneObject& buoy = box(world, "Buoy", {0, 3, 0}, Motion::Dynamic, {1, 1, 1}, false, &raft);
    bodyOf(buoy).useGravity = false;
    raft.addComponent<Drift>().velocity = {1.5f, 0, 0};
    steps(world, 50);
    EXPECT_GT(raft.position().x, 1.4f);
    EXPECT_NEAR(buoy.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(buoy.position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(buoy.localPosition().x, -raft.position().x, 1e-4f);
}

TEST(KinematicCarry, AMoveReportsTheSpeedsOfItsSlideAndTurnAsTheyChange) {
    // The turn of a move is kept while its rotations stay the same; it must follow every change.
    World world;
    SceneObject& raft = box(world, "Raft", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 4});
    auto& drift = raft.addComponent<Drift>();
    struct Phase {
        const char* what;
        float slide; // metres per second along x
        float spin;  // degrees per second about y
    };
    const Phase phases[] = {
        {"sliding", 1, 0}, {"turning", 1, 45}, {"sliding again", 1, 0}, {"turning back", 1, -90}, {"still", 0, 0},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.what);
        drift.velocity = {p.slide, 0, 0};
        drift.spin = p.spin;
        steps(world, 10);
        EXPECT_NEAR(bodyOf(raft).velocity().x, p.slide, 1e-3f);
        EXPECT_NEAR(bodyOf(raft).angularVelocity().y, glm::radians(p.spin), 1e-3f);
        EXPECT_NEAR(bodyOf(raft).angularVelocity().x, 0.0f, 1e-4f);
    }
}

namespace {

// Puts its body back at one rotation and moves it to another every physics step: the same turn
// each step.
class Swing : public Behaviour {
public:
    Quat from{1, 0, 0, 0}, to{1, 0, 0, 0};
    void fixedUpdate() override {
        object().setRotation(from);
        object().getComponent<RigidBody>()->moveRotation(to);
    }
};

} // namespace

TEST(KinematicCarry, TheSameTurnOverAShorterStepIsFaster) {
    // A move's turn is kept with the angular velocity it gave while its two rotations stay the
    // same; over a step of another length that velocity must be worked out again.
    World world;
    SceneObject& gate = box(world, "Gate", {0, 0, 0}, Motion::Kinematic, {4, 0.5f, 0.5f});
    auto& swing = gate.addComponent<Swing>();
    swing.to = quatFromEuler({0, 10, 0});
    steps(world, 3);
    EXPECT_NEAR(bodyOf(gate).angularVelocity().y, glm::radians(10.0f) / 0.02f, 1e-2f);
    world.settings().fixedDeltaTime = 0.01;
    steps(world, 3);
    EXPECT_NEAR(bodyOf(gate).angularVelocity().y, glm::radians(10.0f) / 0.01f, 2e-2f);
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

enum class Switch { Kinematic, NoGravity };

struct SwitchCase {
    const char* name;
    Switch what;
};

class RunTimeSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RunTimeSwitchTest, FallingBodyStopsFallingFasterAndFallsAgainWhenSwitchedBack) {
    const SwitchCase& c = GetParam();
    World world;
    SceneObject& crate = box(world, "Crate", {0, 50, 0});
    RigidBody& rb = bodyOf(crate);
    steps(world, 10);
    const auto set = [&](bool on) {
        if (c.what == Switch::Kinematic)
            rb.setKinematic(on);
        else
            rb.setUseGravity(!on);
    };
    set(true);
    steps(world, 1);
    const float y = crate.position().y;
    const Vec3 v = rb.velocity();
    steps(world, 10);
    if (c.what == Switch::Kinematic) {
        EXPECT_EQ(crate.position().y, y); // held where it was
    } else {
        EXPECT_NEAR(rb.velocity().y, v.y, 1e-4f); // coasts: no more speed gained
        EXPECT_NEAR(crate.position().y, y + v.y * 10 * float(kStep), 1e-3f);
    }
    set(false);
    const float before = rb.velocity().y;
    steps(world, 5);
    EXPECT_NEAR(rb.velocity().y - before, -9.81f * 5 * float(kStep), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunTimeSwitchTest,
                         ::testing::Values(SwitchCase{"Kinematic", Switch::Kinematic},
                                           SwitchCase{"NoGravity", Switch::NoGravity}),
                         [](const auto& info) { return std::string(info.param.name); });
