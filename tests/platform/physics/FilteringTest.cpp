// What takes no part: pairs on layers that do not collide, and colliders that are disabled,
// removed, or on deactivated objects (which come back when enabled again).
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

namespace {
// Shows that a filtered pair neither touches nor reports, whether the layer matrix, the collider
// or the whole object takes it out. Each test steps its own World, then reads resting heights or
// the log that listen() fills. Where the exclusion can be undone, it is undone in the same world,
// so the silence before can be told from a scene that would never have reported.
constexpr int kVehicles = 1;
constexpr int kWater = 2;
} // namespace

TEST(Filtering, LayersThatDoNotCollidePassThroughAndReportNothing) {
    World world;
    world.settings().setLayersCollide(kVehicles, kWater, false);
    std::vector<std::string> events;
    SceneObject& ground = box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& pond = box(world, "Pond", {0, -3, 0}, Motion::Static, {10, 1, 10}, true);
    SceneObject& truck = box(world, "Truck", {0, 3, 0});
    SceneObject& crate = box(world, "Crate", {3, 3, 0}); // on the default layer: a control
    ground.setLayer(kWater);
    pond.setLayer(kWater);
    truck.setLayer(kVehicles);
    listen(truck, events);
    // The crate's landing is logged through this listener. The exact one-entry comparison below
    // thus shows that logging works and that the truck caused none of it.
    listen(ground, events);
    listen(pond, events);
    steps(world, 100);
    // The pond's underside is at -3.5, so below -5 the truck has cleared both boxes.
    EXPECT_LT(truck.position().y, -5.0f); // fell through ground and pond alike
    EXPECT_NEAR(crate.position().y, 1.0f, 0.02f);
    EXPECT_EQ(events, std::vector<std::string>{"Ground hit Crate"});
}

TEST(Filtering, ChangingTheCollisionMatrixAtRunTimeTakesEffect) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10}).setLayer(kWater);
    SceneObject& truck = box(world, "Truck", {0, 1, 0});
    truck.setLayer(kVehicles);
    steps(world, 20);
    EXPECT_NEAR(truck.position().y, 1.0f, 0.02f);
    // The truck is already resting on the ground here, so an existing contact has to end, not just
    // a new one be refused.
    world.settings().setLayersCollide(kVehicles, kWater, false);
    steps(world, 30);
    EXPECT_LT(truck.position().y, 0.0f);
}

enum class TakeOut { DisableCollider, RemoveCollider, DeactivateObject };

struct TakeOutCase {
    const char* name;
    TakeOut how;
    // False for the removed collider, which leaves nothing to enable again.
    bool comesBack;
};

class TakenOutColliderTest : public ::testing::TestWithParam<TakeOutCase> {};

TEST_P(TakenOutColliderTest, ReportsNothingWhileOut) {
    const TakeOutCase& c = GetParam();
    World world;
    std::vector<std::string> events;
    SceneObject& pad = box(world, "Pad", {0, 0, 0}, Motion::Static, {2, 1, 2}, true);
    SceneObject& frog = box(world, "Frog", {-5, 0, 0}, Motion::Dynamic, {0.5f, 0.5f, 0.5f});
    // Without gravity the frog stays where it is put, so it is still inside the pad when the
    // collider returns.
    bodyOf(frog).useGravity = false;
    listen(frog, events);
    // Taken before the switch and used again for enabling. After RemoveCollider it must not be
    // touched, which the early return on comesBack ensures.
    auto& collider = *pad.getComponent<BoxCollider>();
    switch (c.how) {
    case TakeOut::DisableCollider: collider.setEnabled(false); break;
    case TakeOut::RemoveCollider: pad.removeComponent(collider); break;
    case TakeOut::DeactivateObject: pad.setActive(false); break;
    }
    // The frog waits at x = -5, clear of the pad's -1 to 1, while the change is taken up.
    steps(world, 2);
    frog.setPosition({0, 0, 0});
    steps(world, 5);
    EXPECT_TRUE(events.empty());
    if (!c.comesBack) return;

    if (c.how == TakeOut::DisableCollider) collider.setEnabled(true);
    if (c.how == TakeOut::DeactivateObject) pad.setActive(true);
    steps(world, 2);
    // The frog has not been moved again, so the collider's return alone causes this, once over two
    // steps of overlap.
    EXPECT_EQ(events, std::vector<std::string>{"Frog trigger Pad"});
}

INSTANTIATE_TEST_SUITE_P(Cases, TakenOutColliderTest,
                         ::testing::Values(TakeOutCase{"DisabledCollider", TakeOut::DisableCollider, true},
                                           TakeOutCase{"RemovedCollider", TakeOut::RemoveCollider, false},
                                           TakeOutCase{"DeactivatedObject", TakeOut::DeactivateObject, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Filtering, DeactivatedBodyLeavesTheWorldAndComesBack) {
    World world;
    box(world, "Ground", {0, 0, 0}, Motion::Static, {10, 1, 10});
    SceneObject& crate = box(world, "Crate", {0, 5, 0});
    crate.setActive(false);
    steps(world, 30);
    EXPECT_EQ(crate.position(), Vec3(0, 5, 0)); // did not fall while out
    crate.setActive(true);
    steps(world, 120);
    EXPECT_NEAR(crate.position().y, 1.0f, 0.02f);
}
