// Fixed joints: the welded body follows and turns with its partner, or holds still against
// the world; taking the weld away frees it.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace mw;
using namespace mwtest;

namespace {

// Welds a dynamic frog to a kinematic log, or to the world, and measures how well the weld holds
// and whether the frog falls once it is gone. Each test starts from a fresh Rig, adds a FixedJoint
// to the frog, steps, and compares poses. angleBetween takes the absolute dot product because q
// and -q are the same rotation, and caps it at 1 because rounding above that would make acos
// return NaN; its result lies between 0 and 180 degrees.
float angleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct Rig {
    World world;
    SceneObject* log = nullptr;
    SceneObject* frog = nullptr;

    // The log is kinematic, so gravity does not move it. The frog's underside is at 1.25 and the
    // log's top at 0.25, so without a weld nothing holds the frog up.
    Rig() {
        log = &box(world, "Log", {0, 0, 0}, Motion::Kinematic, {3, 0.5f, 1});
        frog = &box(world, "Frog", {1, 1.5f, 0.2f}, Motion::Dynamic, {0.5f, 0.5f, 0.5f}); // clear of the log
        // The frog is free during this step, so tests that need its exact place read it afterwards
        // instead of assuming y = 1.5.
        steps(world, 1);
    }
};

} // namespace

TEST(FixedJoint, WeldedBodyFollowsAndTurnsWithItsPartner) {
    Rig rig;
    // The offset and turn are kept in the log's own frame. Multiplying them by its current
    // rotation later gives the pose the frog should have, however far the log has turned.
    const Vec3 offset = glm::inverse(rig.log->rotation()) * (rig.frog->position() - rig.log->position());
    const Quat turn = glm::inverse(rig.log->rotation()) * rig.frog->rotation();
    rig.frog->addComponent<FixedJoint>().setConnectedBody(&bodyOf(*rig.log));
    auto& drift = rig.log->addComponent<Drift>();
    drift.velocity = {3, 0, 1};
    drift.spin = 60;

    for (int i = 0; i < 100; ++i) {
        steps(rig.world, 1);
        const Vec3 expected = rig.log->position() + rig.log->rotation() * offset;
        ASSERT_LT(glm::length(rig.frog->position() - expected), 0.005f) << "step " << i;
        ASSERT_LT(angleBetween(rig.frog->rotation(), rig.log->rotation() * turn), 0.5f) << "step " << i;
    }
    EXPECT_GT(angleBetween(rig.log->rotation(), Quat(1, 0, 0, 0)), 90.0f); // it really turned
}

TEST(FixedJoint, WeldToTheWorldHoldsAgainstGravity) {
    Rig rig;
    const Vec3 start = rig.frog->position();
    // With no connected body set, the joint holds the frog to the world.
    rig.frog->addComponent<FixedJoint>();
    steps(rig.world, 100);
    EXPECT_LT(glm::length(rig.frog->position() - start), 0.002f);
}

enum class Release { RemoveJoint, DisableJoint, DestroyPartner };

struct ReleaseCase {
    const char* name;
    Release how;
};

class JointReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(JointReleaseTest, TakingTheWeldAwayLetsTheBodyFall) {
    const ReleaseCase& c = GetParam();
    Rig rig;
    auto& joint = rig.frog->addComponent<FixedJoint>();
    joint.setConnectedBody(&bodyOf(*rig.log));
    steps(rig.world, 30);
    const float heldAt = rig.frog->position().y;
    // Confirms that the weld was holding, so the fall below can only come from its release.
    EXPECT_NEAR(heldAt, 1.5f, 0.01f);

    switch (c.how) {
    case Release::RemoveJoint: rig.frog->removeComponent(joint); break;
    case Release::DisableJoint: joint.setEnabled(false); break;
    // Here the joint stays on the frog, enabled, while the body it refers to goes away.
    case Release::DestroyPartner: rig.log->destroy(); break;
    }
    steps(rig.world, 1); // the frame in which it happens
    steps(rig.world, 15);
    EXPECT_LT(rig.frog->position().y, heldAt - 0.25f);
    EXPECT_LT(bodyOf(*rig.frog).velocity().y, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JointReleaseTest,
                         ::testing::Values(ReleaseCase{"RemoveJoint", Release::RemoveJoint},
                                           ReleaseCase{"DisableJoint", Release::DisableJoint},
                                           ReleaseCase{"DestroyPartner", Release::DestroyPartner}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedJoint, JointSetUpByFieldWeldsAtItsFirstStep) {
    Rig rig;
    // Set directly, as game code may, rather than through setConnectedBody.
    rig.frog->addComponent<FixedJoint>().connectedBody = &bodyOf(*rig.log);
    // The log rises, so an unwelded frog would see the gap change; a steady gap means it is
    // carried along.
    rig.log->addComponent<Drift>().velocity = {0, 2, 0};
    const float gap = rig.frog->position().y - rig.log->position().y;
    steps(rig.world, 50);
    EXPECT_NEAR(rig.frog->position().y - rig.log->position().y, gap, 0.005f);
}
