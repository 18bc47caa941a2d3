// Continuous forces, drag, set velocities, frozen axes, and a bad mass.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Log.h"

using namespace mw;
using namespace mwtest;

namespace {

// Checks how the fields and calls of a RigidBody show up in its motion: added forces, drag, set
// velocity, frozen axes, a mass of zero, and fields edited between steps. The tests set values,
// run steps and read back velocity or position, since edits to fields are taken up by a step.
// floatingBody supplies a body without gravity or angular drag, so that a test's own input is what
// moves it. The last test instead compares a changed crate with an untouched twin in the same
// world.
RigidBody& floatingBody(World& world, const std::string& name = "Puck") {
    RigidBody& rb = bodyOf(box(world, name, {0, 0, 0}));
    rb.useGravity = false;
    rb.angularDrag = 0;
    return rb;
}

} // namespace

struct ForceCase {
    const char* name;
    std::vector<Vec3> forces; // added before the step; they add up
    float mass;
    // Divides the velocity by 1 + drag * kStep at each step; 0 leaves it unchanged.
    float drag;
    Vec3 startVelocity;
};

class ContinuousForceTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ContinuousForceTest, OneStepChangesVelocityByForceTimesStepOverMass) {
    const ForceCase& c = GetParam();
    World world;
    RigidBody& rb = floatingBody(world);
    rb.mass = c.mass;
    rb.drag = c.drag;
    rb.setVelocity(c.startVelocity);
    // For ForcesAddUp the total is (2.5, 0, 4), which at mass 2 gives a velocity of (1.25, 0, 2) *
    // kStep after one step.
    Vec3 total(0);
    for (const Vec3& f : c.forces) {
        rb.addForce(f);
        total += f;
    }
    steps(world, 1);
    // Drag scales what the body had; the step's force then acts in full.
    const Vec3 expected = c.startVelocity / (1 + c.drag * float(kStep)) + total * float(kStep) / c.mass;
    const Vec3 got = rb.velocity();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << "axis " << i;

    // The force was used up by that step.
    steps(world, 1);
    // Only drag acts in the second step. Had the force been kept, UnitMass would read 20 * kStep
    // here instead of 10 * kStep.
    const Vec3 coasting = expected / (1 + c.drag * float(kStep));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rb.velocity()[i], coasting[i], 1e-4f) << "axis " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuousForceTest,
    ::testing::Values(ForceCase{"UnitMass", {{10, 0, 0}}, 1, 0, {0, 0, 0}},
                      ForceCase{"HeavyDiagonal", {{0, 5, -3}}, 2.5f, 0, {0, 0, 0}},
                      ForceCase{"LightBody", {{4, 0, 0}}, 0.5f, 0, {0, 0, 0}},
                      ForceCase{"ForcesAddUp", {{1, 0, 0}, {2, 0, 4}, {-0.5f, 0, 0}}, 2, 0, {0, 0, 0}},
                      ForceCase{"DragOnMovingBody", {{0, 0, 6}}, 1.5f, 2, {3, 0, -1}},
                      ForceCase{"DragAloneSlows", {}, 1, 5, {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Forces, SetVelocityTakesEffectAtOnce) {
    World world;
    RigidBody& rb = floatingBody(world);
    rb.setVelocity({3, -1, 2});
    // Read before any step has run, so the getter must return the new value straight away.
    EXPECT_EQ(rb.velocity(), Vec3(3, -1, 2));
    steps(world, 1);
    // With gravity off, one step moves the body by its velocity times kStep.
    const Vec3 p = rb.object().position();
    EXPECT_NEAR(p.x, 3 * kStep, 1e-5);
    EXPECT_NEAR(p.y, -1 * kStep, 1e-5);
    EXPECT_NEAR(p.z, 2 * kStep, 1e-5);
}

TEST(Forces, VelocitySetWhileInactiveIsKeptUntilTheBodyEnters) {
    World world;
    RigidBody& rb = floatingBody(world);
    rb.object().setActive(false);
    rb.setVelocity({0, 0, 5});
    steps(world, 3);
    // An exact comparison: an inactive body must not move at all, even with a velocity waiting.
    EXPECT_EQ(rb.object().position(), Vec3(0));
    rb.object().setActive(true);
    steps(world, 1);
    // Only the one step after activation counts. Had the three inactive steps been made up for, z
    // would be 20 * kStep.
    EXPECT_NEAR(rb.object().position().z, 5 * kStep, 1e-5);
}

struct FreezeCase {
    const char* name;
    bool x, y, z;
};

class FrozenAxesTest : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FrozenAxesTest, FrozenAxesHoldAgainstForceGravityAndVelocity) {
    const FreezeCase& c = GetParam();
    World world;
    // A plain box and not floatingBody, so gravity also pulls on y, which the Y case has to
    // withstand.
    RigidBody& rb = bodyOf(box(world, "Puck", {1, 2, 3}));
    rb.freezePositionX = c.x;
    rb.freezePositionY = c.y;
    rb.freezePositionZ = c.z;
    // Set after the axes are frozen, so the part of it along a frozen axis has to be discarded.
    rb.setVelocity({1, 1, 1});
    for (int i = 0; i < 10; ++i) {
        rb.addForce({5, 5, 5});
        steps(world, 1);
    }
    const Vec3 p = rb.object().position();
    const bool frozen[3] = {c.x, c.y, c.z};
    const Vec3 start(1, 2, 3);
    for (int i = 0; i < 3; ++i) {
        // Frozen axes must match exactly, not nearly. The free axes must differ, or a body that is
        // stuck altogether would pass.
        if (frozen[i])
            EXPECT_EQ(p[i], start[i]) << "axis " << i;
        else
            EXPECT_NE(p[i], start[i]) << "axis " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrozenAxesTest,
                         ::testing::Values(FreezeCase{"X", true, false, false}, FreezeCase{"Y", false, true, false},
                                           FreezeCase{"XZ", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Forces, NonPositiveMassIsReportedOnceAndTheBodyStillMoves) {
    World world;
    // Created before the first step, so that the message about the mass is caught.
    LogCapture log;
    RigidBody& rb = bodyOf(box(world, "Lily", {0, 10, 0}));
    // Bullet treats a mass of 0 as a static body, so handing it on unchanged would leave the box
    // hanging at y = 10.
    rb.mass = 0;
    // The bad mass stays in place for all ten steps, so a report at each step would be counted ten
    // times.
    steps(world, 10);
    EXPECT_LT(rb.object().position().y, 10.0f);
    int mentions = 0;
    for (const auto& line : log.lines())
        if (line.find("RigidBody on 'Lily': mass") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
}

TEST(Forces, EachFieldChangedBetweenStepsIsTakenUpAtTheNextStep) {
    // The sync passes over a body whose fields are as it last applied them; a change to any one
    // of them must still reach Bullet at the next step. A crate falls, moving sideways and
    // spinning, over a ground it will not reach; one field changes after 10 steps, and the
    // next 5 steps are compared with a crate left alone.
    struct Case {
        // Not only a label: the loop below compares it with two of these texts to choose the
        // number of steps, so rewording either one means changing it there too.
        const char* what;
        std::function<void(RigidBody&)> change;
        // The changed crate comes first, the untouched one second.
        std::function<void(const RigidBody& changed, const RigidBody& alone)> check;
    };
    const Case cases[] = {
        {"mass", [](RigidBody& rb) { rb.mass = 4; },
         [](const RigidBody& c, const RigidBody& a) { EXPECT_GT(a.velocity().y - c.velocity().y, 0.3f); }},
        {"drag", [](RigidBody& rb) { rb.drag = 20; },
         [](const RigidBody& c, const RigidBody& a) { EXPECT_GT(c.velocity().y - a.velocity().y, 1.0f); }},
        {"angularDrag", [](RigidBody& rb) { rb.angularDrag = 20; },
         [](const RigidBody& c, const RigidBody& a) { EXPECT_LT(std::abs(c.angularVelocity().x), std::abs(a.angularVelocity().x) / 2); }},
        {"useGravity", [](RigidBody& rb) { rb.useGravity = false; },
         [](const RigidBody& c, const RigidBody& a) { EXPECT_GT(c.velocity().y - a.velocity().y, 0.5f); }},
        {"isKinematic", [](RigidBody& rb) { rb.isKinematic = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.velocity(), Vec3(0)); }},
        {"freezePositionX", [](RigidBody& rb) { rb.freezePositionX = true; },
         [](const RigidBody& c, const RigidBody& a) {
             EXPECT_EQ(c.velocity().x, 0.0f);
             // The twin still moves along x, so the zero above comes from the freeze and not from
             // the crates having stopped.
             EXPECT_GT(a.velocity().x, 0.5f);
         }},
        {"freezePositionY", [](RigidBody& rb) { rb.freezePositionY = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.velocity().y, 0.0f); }},
        {"freezePositionZ", [](RigidBody& rb) { rb.freezePositionZ = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.velocity().z, 0.0f); }},
        {"freezeRotationX", [](RigidBody& rb) { rb.freezeRotationX = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.angularVelocity().x, 0.0f); }},
        {"freezeRotationY", [](RigidBody& rb) { rb.freezeRotationY = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.angularVelocity().y, 0.0f); }},
        {"freezeRotationZ", [](RigidBody& rb) { rb.freezeRotationZ = true; },
         [](const RigidBody& c, const RigidBody&) { EXPECT_EQ(c.angularVelocity().z, 0.0f); }},
        {"contactResponse", [](RigidBody& rb) { rb.contactResponse = false; },
         [](const RigidBody& c, const RigidBody& a) {
             // It falls through the ground the other one lands on.
             EXPECT_LT(c.object().position().y, -4.0f);
             // The ground spans -4 to -3. A unit crate lying flat on it has its centre at -2.5,
             // and -2.6 leaves some slack; a centre below -4 is under the ground.
             EXPECT_GT(a.object().position().y, -2.6f);
         }},
        {"its object's layer", [](RigidBody& rb) { rb.object().setLayer(1); },
         [](const RigidBody& c, const RigidBody& a) {
             // Layer 1 does not collide with the ground's layer 2.
             EXPECT_LT(c.object().position().y, -4.0f);
             // The twin keeps its first layer, which still collides with layer 2, so it lands.
             EXPECT_GT(a.object().position().y, -2.6f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        // Matters only to the layer case; in the others neither crate is on layer 1.
        world.settings().setLayersCollide(1, 2, false);
        box(world, "Ground", {0, -3.5f, 0}, Motion::Static, {40, 1, 40}).setLayer(2);
        const auto crate = [&](const char* name, float z) -> RigidBody& {
            RigidBody& rb = bodyOf(box(world, name, {0, 0, z}));
            // Movement along x and z and spin about each axis give every freeze case something to
            // stop; gravity supplies the movement along y.
            rb.setVelocity({1, 0, 1});
            rb.setAngularVelocity({2, 2, 2});
            // Keeps the spin from fading by itself, so that the angularDrag case has an undamped
            // twin to compare with.
            rb.angularDrag = 0;
            return rb;
        };
        // The crates start 20 apart along z and drift the same way, so they do not meet.
        RigidBody& changed = crate("Changed", -10);
        RigidBody& alone = crate("Alone", 10);
        steps(world, 10);
        c.change(changed);
        // Gravity accelerates a body alike whatever its mass, so a new mass shows only under a
        // force. Both crates get the same push, and the heavier one gains less upward speed from
        // it.
        changed.addForce({0, 30, 0});
        alone.addForce({0, 30, 0});
        // These two cases are judged by where the crates end up, so they need time to cover the
        // 2.5 units down to the ground. The others compare velocities and must be read while both
        // crates are still in the air.
        const bool falls = c.what == std::string("contactResponse") || c.what == std::string("its object's layer");
        steps(world, falls ? 60 : 5);
        c.check(changed, alone);
    }
}
