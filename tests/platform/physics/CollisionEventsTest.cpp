// Collision starts: once per new contact, both sides, with what was hit and how.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

TEST(CollisionEvents, OneStartPerNewContact) {
    World world;
    std::vector<std::string> events;
    SceneObject& ground = box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& crate = box(world, "Crate", {0, 2, 0});
    ContactRecorder& heard = listen(crate, events);
    listen(ground, events);

    steps(world, 120); // lands, then rests for more than a second
    EXPECT_EQ(count(events, "Crate hit Ground"), 1);
    EXPECT_EQ(count(events, "Ground hit Crate"), 1);
    EXPECT_EQ(events.size(), 2u);

    ASSERT_EQ(heard.collisions.size(), 1u);
    const Collision& c = heard.collisions.front();
    EXPECT_EQ(c.object, &ground);
    EXPECT_EQ(c.rigidBody, nullptr);
    EXPECT_GT(c.normal.y, 0.9f);           // from the ground toward the crate
    EXPECT_GT(c.relativeVelocity.y, 3.0f); // the ground came up at the falling crate
    EXPECT_NEAR(c.point.y, 0.5f, 0.05f);

    crate.setPosition({0, 3, 0}); // lifted clear, it falls and lands again
    steps(world, 100);
    EXPECT_EQ(count(events, "Crate hit Ground"), 2);
    EXPECT_EQ(count(events, "Ground hit Crate"), 2);
}

TEST(CollisionEvents, ChildColliderReportsItsOwnObjectAndSpeaksForItsBody) {
    World world;
    std::vector<std::string> events;
    SceneObject& ground = box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& car = box(world, "Car", {0, 3, 0});
    SceneObject& wheel = box(world, "Wheel", {0, 2, 0}, Motion::Static, {1, 1, 1}, false, &car);
    ContactRecorder& groundHeard = listen(ground, events);
    listen(car, events);
    listen(wheel, events);
    steps(world, 100);
    EXPECT_EQ(count(events, "Ground hit Wheel"), 1);
    EXPECT_EQ(count(events, "Wheel hit Ground"), 1);
    EXPECT_EQ(count(events, "Car hit Ground"), 1);
    EXPECT_EQ(events.size(), 3u);
    ASSERT_FALSE(groundHeard.collisions.empty());
    EXPECT_EQ(groundHeard.collisions.front().rigidBody, &bodyOf(car));
}

TEST(CollisionEvents, KinematicBodyAgainstStaticColliderReportsNothing) {
    World world;
    std::vector<std::string> events;
    SceneObject& wall = box(world, "Wall", {0, 0, 0}, Motion::Static);
    SceneObject& log = box(world, "Log", {3, 0, 0}, Motion::Kinematic);
    listen(wall, events);
    listen(log, events);
    for (int i = 0; i < 30; ++i) {
        bodyOf(log).movePosition(log.position() - Vec3(0.1f, 0, 0));
        steps(world, 1);
    }
    EXPECT_LT(log.position().x, 0.5f); // it went into the wall
    EXPECT_TRUE(events.empty());
}

namespace {

enum class Undo { RemoveCollider, Deactivate, Destroy };

struct InEventCase {
    const char* name;
    Undo undo;
};

} // namespace

class ChangesInsideEventsTest : public ::testing::TestWithParam<InEventCase> {};

// Two pads are entered in the same step; the first entry takes the second pad away, so its
// entry, already found, must reach no one.
TEST_P(ChangesInsideEventsTest, LaterEventsOfAColliderTakenAwayAreDropped) {
    const InEventCase& c = GetParam();
    World world;
    std::vector<std::string> events;
    SceneObject& frog = box(world, "Frog", {-5, 0, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    bodyOf(frog).useGravity = false;
    SceneObject& first = box(world, "PadA", {0, 0, 0}, Motion::Static, {1, 1, 1}, true);
    SceneObject& second = box(world, "PadB", {0.5f, 0, 0}, Motion::Static, {1, 1, 1}, true);
    ContactRecorder& frogHears = listen(frog, events);
    listen(first, events);
    listen(second, events);
    ObjectRef secondRef = second.ref();
    frogHears.react = [&, secondRef](Collider&) {
        SceneObject* pad = secondRef.get();
        if (!pad) return;
        switch (c.undo) {
        case Undo::RemoveCollider: pad->removeComponent(*pad->getComponent<BoxCollider>()); break;
        case Undo::Deactivate: pad->setActive(false); break;
        case Undo::Destroy: pad->destroy(); break;
        }
    };
    steps(world, 1);
    frog.setPosition({0.25f, 0, 0});
    steps(world, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"Frog trigger PadA", "PadA trigger Frog"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesInsideEventsTest,
                         ::testing::Values(InEventCase{"RemoveCollider", Undo::RemoveCollider},
                                           InEventCase{"Deactivate", Undo::Deactivate},
                                           InEventCase{"Destroy", Undo::Destroy}),
                         [](const auto& info) { return std::string(info.param.name); });

// A light body coasting on a set course (a lane's vehicle: a few grams, so that one push gives it
// its speed) meets a heavy one standing in its way. With contact response the heavy body stops
// it dead; without, both still hear the collision start and neither is pushed: the light body
// keeps its course and speed, and the heavy one is left where it stood.
TEST(CollisionEvents, ABodyWithoutContactResponseReportsItsContactsAndKeepsItsCourse) {
    for (const bool response : {true, false}) {
        SCOPED_TRACE(response ? "with contact response" : "without");
        World world;
        std::vector<std::string> events;
        SceneObject& car = box(world, "Car", {0, 0, 0}, Motion::Dynamic, {1, 1, 2});
        RigidBody& carBody = bodyOf(car);
        carBody.mass = 0.01f;
        carBody.useGravity = false;
        carBody.freezePositionX = carBody.freezePositionY = true;
        carBody.freezeRotationX = carBody.freezeRotationY = carBody.freezeRotationZ = true;
        carBody.contactResponse = response;
        carBody.setVelocity({0, 0, 10});
        SceneObject& frog = box(world, "Frog", {0, 0, 4});
        bodyOf(frog).mass = 2;
        bodyOf(frog).useGravity = false;
        listen(car, events);
        listen(frog, events);

        steps(world, 50); // one second
        EXPECT_EQ(count(events, "Car hit Frog"), 1);
        EXPECT_EQ(count(events, "Frog hit Car"), 1);
        if (response) {
            EXPECT_LT(carBody.velocity().z, 1) << "the fault a vehicle suffered: stopped by what it hit";
            continue;
        }
        EXPECT_EQ(carBody.velocity(), Vec3(0, 0, 10));
        EXPECT_NEAR(car.position().z, 10, 1e-3f) << "a second at its own speed, as if nothing were there";
        EXPECT_EQ(bodyOf(frog).velocity(), Vec3(0, 0, 0));
        EXPECT_EQ(frog.position(), Vec3(0, 0, 4));
    }
}

// Turned off, a small fast body is not swept either: a sweep would stop it at the thin wall it
// is to pass through.
TEST(CollisionEvents, ASmallFastBodyWithoutContactResponseIsNotSweptToAStop) {
    World world;
    box(world, "Wall", {0, 0, 5}, Motion::Static, {4, 4, 0.2f});
    SceneObject& dart = box(world, "Dart", {0, 0, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    bodyOf(dart).useGravity = false;
    bodyOf(dart).contactResponse = false;
    bodyOf(dart).setVelocity({0, 0, 100}); // 2 units a step: a sweep would catch the wall
    steps(world, 5);
    EXPECT_NEAR(dart.position().z, 10, 1e-3f);
}
