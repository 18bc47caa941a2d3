// Bodies falling, coming to rest, reacting to gravity changes and to teleports.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

TEST(GravityAndRest, FallingBoxComesToRestOnStaticBox) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& crate = box(world, "Crate", {0, 3, 0});
    steps(world, 150);
    EXPECT_NEAR(crate.position().y, 1.0f, 0.02f); // ground top 0.5 plus half the crate
    EXPECT_NEAR(crate.position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(bodyOf(crate).velocity()), 0.05f);
}

TEST(GravityAndRest, ChildColliderIsPartOfTheBodyShape) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& car = box(world, "Car", {0, 4, 0});
    box(world, "Wheel", {0, 3, 0}, Motion::Static, {1, 1, 1}, false, &car);
    steps(world, 150);
    // The wheel, a body-less child one metre below the car, is what stands on the ground.
    EXPECT_NEAR(car.position().y, 2.0f, 0.03f);

    SceneObject& wheel = *car.child("Wheel");
    wheel.removeComponent(*wheel.getComponent<BoxCollider>());
    steps(world, 60);
    EXPECT_NEAR(car.position().y, 1.0f, 0.03f); // the car's own box now stands on the ground
}

TEST(GravityAndRest, BodyShapeFollowsItsPartsMovedAddedResizedAndRemoved) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& car = box(world, "Car", {0, 4, 0});
    bodyOf(car).freezeRotationX = bodyOf(car).freezeRotationZ = true;
    SceneObject& wheel = box(world, "Wheel", {0, 3, 0}, Motion::Static, {1, 1, 1}, false, &car);
    SceneObject* foot = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
        float carHeight; // at rest: the lowest part's bottom on the ground's top, 0.5
    };
    const Change changes[] = {
        {"as built", [] {}, 2.0f},
        {"the wheel lowered", [&] { wheel.setLocalPosition({0, -2, 0}); }, 3.0f},
        {"a foot added below it, the last part",
         [&] { foot = &box(world, "Foot", {0, 6, 0}, Motion::Static, {1, 1, 1}, false, &car); },
         4.0f},
        {"the foot, after the wheel, raised above it", [&] { foot->setLocalPosition({0, -1, 0}); }, 3.0f},
        {"the wheel, between the others, grown",
         [&] { wheel.getComponent<BoxCollider>()->size = {1, 5, 1}; }, 5.0f},
        {"the wheel taken out from between the others",
         [&] { wheel.removeComponent(*wheel.getComponent<BoxCollider>()); }, 2.0f},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        car.setPosition({0, 9, 0}); // each change is made in the air, and the car falls again
        c.apply();
        steps(world, 200);
        EXPECT_NEAR(car.position().y, c.carHeight, 0.05f);
    }
    ASSERT_NE(foot, nullptr);
}

struct GravityChange {
    const char* name;
    int settleSteps; // before the change: 0 while still falling, many when at rest on the ground
    Vec3 newGravity;
};

class GravityChangeTest : public ::testing::TestWithParam<GravityChange> {};

TEST_P(GravityChangeTest, ExistingBodiesFollowTheNewGravityAtOnce) {
    const GravityChange& c = GetParam();
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& crate = box(world, "Crate", {0, c.settleSteps ? 1.0f : 50.0f, 0});
    steps(world, c.settleSteps ? c.settleSteps : 5);
    world.subsystem<Physics>().setGravity(c.newGravity);
    EXPECT_EQ(world.subsystem<Physics>().gravity(), c.newGravity);
    const Vec3 before = bodyOf(crate).velocity();
    steps(world, 1);
    const Vec3 change = bodyOf(crate).velocity() - before;
    EXPECT_NEAR(change.y, c.newGravity.y * kStep, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GravityChangeTest,
                         ::testing::Values(GravityChange{"HopWhileFalling", 0, {0, -52, 0}},
                                           GravityChange{"DeathWhileFalling", 0, {0, -150, 0}},
                                           // A body long at rest must not have dozed off.
                                           GravityChange{"UpwardAfterResting", 200, {0, 10, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityAndRest, SceneLoadSetsGravityAndRunTimeChangesHoldUntilTheNext) {
    World world;
    world.codeContent().addScene("Marsh", [](World& w) { w.settings().gravity = {0, -20, 0}; });
    ASSERT_TRUE(world.loadSceneNow("Marsh"));
    Physics& physics = world.subsystem<Physics>();
    EXPECT_EQ(physics.gravity(), Vec3(0, -20, 0));
    physics.setGravity({0, -52, 0});
    steps(world, 3);
    EXPECT_EQ(physics.gravity(), Vec3(0, -52, 0));
    ASSERT_TRUE(world.loadSceneNow("Marsh"));
    EXPECT_EQ(physics.gravity(), Vec3(0, -20, 0));
}

TEST(GravityAndRest, TeleportOfDynamicBodyIsHonouredOnTheNextStep) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& crate = box(world, "Crate", {0, 1, 0});
    steps(world, 20);
    crate.setPosition({30, 8, -4});
    steps(world, 1);
    EXPECT_NEAR(crate.position().x, 30.0f, 1e-3f);
    EXPECT_NEAR(crate.position().z, -4.0f, 1e-3f);
    EXPECT_NEAR(crate.position().y, 8.0f, 0.01f); // one step of fall at most
    steps(world, 60);
    EXPECT_LT(crate.position().y, 2.0f); // nothing under it there
}

TEST(GravityAndRest, MovedStaticColliderIsReReadBeforeTheStep) {
    // A static collider is skipped while nothing it is made from changes; each of these is
    // a change, and the crate must land on the ground where it is now, 3 m lower.
    struct Case {
        const char* what;
        std::function<void(SceneObject& ground, SceneObject& holder)> move;
    };
    const Case cases[] = {
        {"the ground moves", [](SceneObject& g, SceneObject&) { g.setPosition({0, -3, 0}); }},
        {"its parent moves", [](SceneObject&, SceneObject& h) { h.setLocalPosition({0, -3, 0}); }},
        {"its box moves down", [](SceneObject& g, SceneObject&) { g.getComponent<BoxCollider>()->center = {0, -3, 0}; }},
        {"its box is made half as thick and lower",
         [](SceneObject& g, SceneObject&) {
             auto& box = *g.getComponent<BoxCollider>();
             box.size = {10, 0.5f, 10};
             box.center = {0, -2.75f, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        SceneObject& holder = world.createObject("Holder");
        SceneObject& ground = box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10}, false, &holder);
        SceneObject& crate = box(world, "Crate", {0, 1, 0});
        steps(world, 20);
        c.move(ground, holder);
        steps(world, 60);
        EXPECT_NEAR(crate.position().y, -2.0f, 0.03f);
    }
}

TEST(GravityAndRest, AStaticColliderMadeATriggerOrPutOnALayerItsCrateMissesLetsTheCrateThrough) {
    // A static collider is skipped while its kind and layer are as it was placed with; either
    // changed, the crate resting on it must fall through it.
    struct Case {
        const char* what;
        std::function<void(SceneObject& ground)> change;
        bool falls;
    };
    const Case cases[] = {
        {"nothing changed", [](SceneObject&) {}, false},
        {"made a trigger", [](SceneObject& g) { g.getComponent<BoxCollider>()->isTrigger = true; }, true},
        {"put on a layer the crate's does not collide with", [](SceneObject& g) { g.setLayer(2); }, true},
        {"put on another layer the crate's collides with", [](SceneObject& g) { g.setLayer(3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        world.settings().setLayersCollide(0, 2, false);
        SceneObject& ground = box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
        SceneObject& crate = box(world, "Crate", {0, 1, 0});
        steps(world, 20);
        c.change(ground);
        steps(world, 60);
        if (c.falls)
            EXPECT_LT(crate.position().y, -2.0f);
        else
            EXPECT_NEAR(crate.position().y, 1.0f, 0.03f);
    }
}

TEST(GravityAndRest, ARestingBodyTakesUpEveryChangeMadeToItBetweenSteps) {
    // A body written back by the last step and not touched since is passed over by the next
    // sync; each of these touches it, and the body must be found where the change leaves it.
    struct Case {
        const char* what;
        std::function<void(SceneObject& crate, SceneObject& holder, World& world)> change;
        Vec2 expected; // x and height at rest, 100 steps later (ground top at 0.5)
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&, SceneObject&, World&) {}, {0, 1}},
        {"teleported by a behaviour", [](SceneObject& c, SceneObject&, World&) { c.setPosition({3, 1.5f, 0}); }, {3, 1}},
        {"its parent moved", [](SceneObject&, SceneObject& h, World&) { h.setLocalPosition({-2, 0, 0}); }, {-2, 1}},
        {"its parent scaled", [](SceneObject&, SceneObject& h, World&) { h.setLocalScale({1, 2, 1}); }, {0, 1.5f}},
        {"its own scale", [](SceneObject& c, SceneObject&, World&) { c.setLocalScale({1, 3, 1}); }, {0, 2}},
        {"its box grown", [](SceneObject& c, SceneObject&, World&) { c.getComponent<BoxCollider>()->size = {1, 2, 1}; }, {0, 1.5f}},
        {"its box's centre raised",
         [](SceneObject& c, SceneObject&, World&) { c.getComponent<BoxCollider>()->center = {0, 1, 0}; }, {0, 0}},
        {"its box disabled for a step and enabled again",
         [](SceneObject& c, SceneObject&, World& w) {
             c.getComponent<BoxCollider>()->setEnabled(false);
             steps(w, 1);
             c.getComponent<BoxCollider>()->setEnabled(true);
         },
         {0, 1}},
        {"re-parented under a shelf further on",
         [](SceneObject& c, SceneObject&, World& w) {
             SceneObject& shelf = w.createObject("Shelf");
             shelf.setPosition({4, 0, 0});
             c.setParent(&shelf, false);
         },
         {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        box(world, "Ground", {0, 0, 0}, Motion::Static, {20, 1, 20});
        SceneObject& holder = world.createObject("Holder");
        SceneObject& crate = box(world, "Crate", {0, 1, 0}, Motion::Dynamic, {1, 1, 1}, false, &holder);
        bodyOf(crate).freezeRotationX = bodyOf(crate).freezeRotationZ = true;
        steps(world, 50);
        c.change(crate, holder, world);
        steps(world, 100);
        EXPECT_NEAR(crate.position().x, c.expected.x, 0.05f);
        EXPECT_NEAR(crate.position().y, c.expected.y, 0.05f);
    }
    // And a box taken away: the body falls through the ground.
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {20, 1, 20});
    SceneObject& crate = box(world, "Crate", {0, 1, 0});
    steps(world, 50);
    crate.getComponent<BoxCollider>()->setEnabled(false);
    steps(world, 50);
    EXPECT_LT(crate.position().y, -2.0f);
}

TEST(GravityAndRest, ARestingBodyTakesUpAPartMadeATriggerAndATriggerMadeSolid) {
    // The same pass-over for a body with a trigger standing under it: flipping either box's
    // isTrigger changes the body's shape, and the next step must build it again.
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {20, 1, 20});
    SceneObject& crate = box(world, "Crate", {0, 1, 0});
    // A trigger box on top of the crate, which a pebble falls through while it is one.
    SceneObject& lid = box(world, "Lid", {0, 2, 0}, Motion::Static, {1, 1, 1}, true, &crate);
    SceneObject& pebble = box(world, "Pebble", {0, 20, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    for (SceneObject* o : {&crate, &pebble}) bodyOf(*o).freezeRotationX = bodyOf(*o).freezeRotationZ = true;
    steps(world, 50);
    ASSERT_NEAR(crate.position().y, 1.0f, 0.05f);
    ASSERT_GT(pebble.position().y, 10.0f);
    // The lid made solid while the pebble is still high: it lands on the lid.
    lid.getComponent<BoxCollider>()->isTrigger = false;
    steps(world, 150);
    EXPECT_NEAR(crate.position().y, 1.0f, 0.05f);
    EXPECT_NEAR(pebble.position().y, 2.75f, 0.05f);
    // The crate's own box made a trigger: the crate falls through the ground, the pebble with it.
    crate.getComponent<BoxCollider>()->isTrigger = true;
    lid.getComponent<BoxCollider>()->isTrigger = true;
    steps(world, 50);
    EXPECT_LT(crate.position().y, -2.0f);
}
