// The stage camera on the fixture stage: it starts at x = 60, pans in to x = 117, takes up the
// first frog (spawned at 6.6 s on the start row, x = 80) at 7.9 s and eases toward 35 units
// behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "FrogKit.h"
#include "frog/CmFllw.h"
#include "platform/render/Camera.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::CtrlBttns;

constexpr float kBehind = 35;

mw::SceneObject& camera(Stage& stage) { return *stage.world.findWithTag("MainCamera"); }
float cameraX(Stage& stage) { return camera(stage).position().x; }
game::CmFllw& follow(Stage& stage) { return *camera(stage).getComponent<game::CmFllw>(); }

TEST(Camera, PansInOverSevenSecondsAndTakesUpTheFirstFrogAt7_9) {
    Stage stage;
    EXPECT_FLOAT_EQ(camera(stage).getComponent<mw::Camera>()->orthographicSize, 23);
    const mw::Vec3 start = camera(stage).position();
    stage.runTo(3.5);
    EXPECT_NEAR(cameraX(stage), 60 + (117 - 60) * 0.5f, 0.1f);
    // The stage manager shakes the camera as the frog appears (6.6 s to 7 s): the pan and the
    // shake end together, and nothing of the shake is left.
    stage.runTo(6.99);
    EXPECT_NE(cameraX(stage), 117);
    stage.runTo(7.0);
    EXPECT_EQ(camera(stage).position(), mw::Vec3(117, start.y, start.z));
    stage.runTo(7.5);
    const float resting = cameraX(stage);
    stage.runTo(7.89);
    ASSERT_TRUE(stage.frog());
    EXPECT_FALSE(follow(stage).frg);
    EXPECT_FLOAT_EQ(cameraX(stage), resting) << "the frog is there, but not followed yet";
    stage.runTo(7.9);
    EXPECT_EQ(follow(stage).frg, mw::ObjectRef(stage.frog()));
    const float target = stage.frog()->position().x + kBehind;
    EXPECT_NEAR(cameraX(stage), resting + (target - resting) * 0.04f, 1e-4);
    EXPECT_FLOAT_EQ(camera(stage).position().y, start.y);
    EXPECT_FLOAT_EQ(camera(stage).position().z, start.z);
}

TEST(Camera, ClosesFourPercentOfTheGapPerFrameAndJumpsOnLongFrames) {
    Stage stage;
    stage.runTo(8.0);
    const float target = stage.frog()->position().x + kBehind;
    for (int i = 0; i < 10; ++i) {
        const float gap = target - cameraX(stage);
        stage.frames(1);
        EXPECT_NEAR(target - cameraX(stage), gap * 0.96f, 1e-4);
    }
    ASSERT_GT(std::fabs(target - cameraX(stage)), 0.5f);
    stage.world.frame(0.25);
    EXPECT_NEAR(cameraX(stage), stage.frog()->position().x + kBehind, 1e-4);

    CtrlBttns::Frwd = true; // a hop forward opens a gap again
    stage.runFor(0.3);
    ASSERT_GT(std::fabs(stage.frog()->position().x + kBehind - cameraX(stage)), 0.5f);
    stage.world.frame(0.4);
    EXPECT_NEAR(cameraX(stage), stage.frog()->position().x + kBehind, 1e-4);
}

TEST(Camera, IgnoresSidewaysHopsAndStandsStillWhileTheGameIsPaused) {
    Stage stage;
    stage.runTo(8.0);
    stage.world.frame(0.25);
    const float settled = cameraX(stage);
    CtrlBttns::Lft = true;
    stage.runFor(1.0);
    EXPECT_LT(stage.frog()->position().z, -1);
    EXPECT_NEAR(cameraX(stage), settled, 1e-4);

    CtrlBttns::Frwd = true;
    stage.runFor(0.35);
    stage.world.time().timeScale = 0;
    const mw::Vec3 frozenFrog = stage.frog()->position();
    const float frozen = cameraX(stage);
    stage.runFor(0.5);
    EXPECT_FLOAT_EQ(cameraX(stage), frozen);
    EXPECT_EQ(stage.frog()->position(), frozenFrog);
    stage.world.time().timeScale = 1;
    stage.frames(1);
    EXPECT_NE(cameraX(stage), frozen);
}

// Closed in on a still frog, the eased point is where the camera stands: it leaves its pose
// alone (its version stays, so the interface pins on it stay too), and follows the next hop.
TEST(Camera, LeavesItsPoseAloneOnceClosedInAndFollowsTheNextHop) {
    Stage stage;
    stage.runTo(8.0);
    stage.world.frame(0.25); // closes the gap at once
    stage.frames(5);
    const std::uint64_t still = camera(stage).poseVersion();
    const mw::Vec3 at = camera(stage).position();
    stage.frames(20);
    EXPECT_EQ(camera(stage).poseVersion(), still);
    EXPECT_EQ(camera(stage).position(), at);

    CtrlBttns::Frwd = true;
    stage.runFor(0.3);
    EXPECT_NE(camera(stage).poseVersion(), still);
    ASSERT_GT(std::fabs(stage.frog()->position().x + kBehind - cameraX(stage)), 0.5f);
    stage.world.frame(0.4);
    EXPECT_NEAR(cameraX(stage), stage.frog()->position().x + kBehind, 1e-4);
}

TEST(Camera, WaitsAtX113BetweenFrogsAndTakesUpTheNextOne) {
    Stage stage;
    stage.runTo(8.5);
    mw::SceneObject& car = stage.volumeAtFrog("Car");
    ASSERT_TRUE(stage.untilDying());
    const double died = stage.now();
    car.destroy(); // not there for the next frog
    EXPECT_FALSE(follow(stage).frg) << "let go in the frame the stage manager heard of the death";
    EXPECT_FALSE(game::CmFllw::fndNewFrg);
    const float heldAt = cameraX(stage);
    stage.until([&] { return stage.now() - died >= 0.99 - 1e-9; });
    EXPECT_FLOAT_EQ(cameraX(stage), heldAt) << "still for a second";
    stage.until([&] { return stage.now() - died >= 1.5 - 1e-9; });
    EXPECT_NEAR(cameraX(stage), heldAt + (113 - heldAt) * 0.5f, 1e-2);
    stage.until([&] { return stage.now() - died >= 1.99 - 1e-9; });
    EXPECT_FALSE(stage.frog());
    stage.frames(1);
    ASSERT_TRUE(stage.frog()) << "the next frog, spawned by the stage manager 2 s on";
    EXPECT_EQ(follow(stage).frg, mw::ObjectRef(stage.frog()));
    // Easing from 113, give or take the shake of the new frog's arrival (0.2 on x).
    EXPECT_NEAR(cameraX(stage), 113 + (stage.frog()->position().x + kBehind - 113) * 0.04f, 0.2f);
    stage.runFor(0.5);
    const float target = stage.frog()->position().x + kBehind;
    const float gap = target - cameraX(stage);
    stage.frames(1);
    EXPECT_NEAR(target - cameraX(stage), gap * 0.96f, 1e-4);
}

} // namespace
} // namespace frogtest
