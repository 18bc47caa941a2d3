// Spawn templates: pose, awake order, and objects that exist at once.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/Recorder.h"

using namespace mw;

namespace {

// Records the world pose its object has when awake runs.
struct PoseAtAwake : Behaviour {
    // Differs from both poses the tests expect, (0, 2, 0) and (5, 0, -3), so an awake that never
    // ran shows as a mismatch.
    Vec3 seen{-1, -1, -1};
    float speed = 0;
    void awake() override { seen = object().position(); }
};

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder sets the pose before it adds the component, and each test's fresh world gets
        // its own copy of the registration.
        world.codeContent().addTemplate("Frog", [](World& w, SceneObject& root) {
            root.setTag("Player");
            root.setPosition({0, 2, 0});
            root.setEulerAngles({0, 180, 0});
            root.addComponent<PoseAtAwake>().speed = 7;
            w.createObject("Legs", &root);
        });
    }
    World world;
};

TEST_F(Templates, AtItsOwnPose) {
    SceneObject* frog = world.instantiate(TemplateRef{"Frog"});
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->position(), Vec3(0, 2, 0));
    EXPECT_NEAR(frog->eulerAngles().y, 180, 1e-3);
    EXPECT_EQ(frog->getComponent<PoseAtAwake>()->seen, Vec3(0, 2, 0));
    EXPECT_NE(frog->child("Legs"), nullptr);
}

TEST_F(Templates, AtAPositionAndRotationThatAwakeAlreadySees) {
    // The given pose takes the place of the template's (0, 2, 0) and 180 degrees, and must do so
    // before awake runs: seen would otherwise hold the template's position.
    SceneObject* frog = world.instantiate(TemplateRef{"Frog"}, {5, 0, -3}, quatFromEuler({0, 90, 0}));
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->position(), Vec3(5, 0, -3));
    EXPECT_NEAR(frog->eulerAngles().y, 90, 1e-3);
    auto* b = frog->getComponent<PoseAtAwake>();
    EXPECT_EQ(b->seen, Vec3(5, 0, -3));
    EXPECT_EQ(b->speed, 7);
}

TEST_F(Templates, AnInstanceIsFoundAtOnceByACallScheduledAfterTheSpawn) {
    // The camera looks for the new frog in a call due at the same moment, scheduled after it.
    SceneObject* found = nullptr;
    // Both calls fall due at 0.5, so only the order of scheduling decides which runs first;
    // swapped, the search would find nothing. Sixty frames of 0.01 reach 0.6, past the due time.
    world.after(0.5, [&] { world.instantiate(TemplateRef{"Frog"}); });
    world.after(0.5, [&] { found = world.findWithTag("Player"); });
    for (int i = 0; i < 60; ++i) world.frame(0.01);
    EXPECT_NE(found, nullptr);
}

TEST_F(Templates, UnknownTemplateIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(world.instantiate(TemplateRef{"Dragon"}), nullptr);
    EXPECT_TRUE(log.contains("instantiate: template 'Dragon' can't be made: no template named 'Dragon'"));
    // A refused spawn must not leave an empty root behind in the world.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Templates, UnderAParent) {
    SceneObject& log = world.createObject("log");
    log.setPosition({10, 0, 0});
    // The position is meant in world space: under a parent at (10, 0, 0), (11, 1, 0) becomes the
    // local (1, 1, 0). The quaternion is the identity, w first.
    SceneObject* frog = world.instantiate(TemplateRef{"Frog"}, {11, 1, 0}, Quat(1, 0, 0, 0), &log);
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->parent(), &log);
    EXPECT_EQ(frog->position(), Vec3(11, 1, 0));
    EXPECT_EQ(frog->localPosition(), Vec3(1, 1, 0));
}

} // namespace
