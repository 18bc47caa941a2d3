// The frog on a whole stage, where the stage manager takes a life for each death it hears of
// and brings the next frog 2 s later.
#include <gtest/gtest.h>

#include "FrogKit.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::GameplayMang;

constexpr double kFirstFrogSettled = 7.5; // spawned at 6.6 s above the start row

TEST(StageDeaths, TwoFatalContactsInOneStepPlayOutBothAndCostOneLife) {
    Stage stage;
    stage.runTo(kFirstFrogSettled);
    ASSERT_TRUE(stage.frog());
    ASSERT_EQ(GameplayMang::lvesCnt, 4);
    // Reported in the order the volumes were made: the screen edge, which leaves the frog
    // solid, and then the water, found in the same step.
    stage.volumeAtFrog("RH_ScrnColl");
    stage.volumeAtFrog("RvrDeath");
    stage.runFor(0.1);
    EXPECT_EQ(GameplayMang::lvesCnt, 3);
    EXPECT_EQ(stage.count("Snd_Scream"), 2) << "each death screams";
    EXPECT_EQ(stage.count("Snd_Splash"), 1) << "the water's death plays out too";
    EXPECT_EQ(stage.count("Frog_Flat"), 1);
    EXPECT_FALSE(stage.frog()) << "the water removes the frog at once";
    EXPECT_EQ(stage.gravity(), mw::Vec3(0, -150, 0)) << "set by the stage manager at the death";
}

TEST(StageDeaths, AFrogInItsLastSecondCostsNoSecondLife) {
    Stage stage;
    stage.runTo(kFirstFrogSettled);
    mw::SceneObject& edge = stage.volumeAtFrog("RH_ScrnColl");
    ASSERT_TRUE(stage.untilDying());
    stage.frames(1);
    ASSERT_EQ(GameplayMang::lvesCnt, 3);
    ASSERT_FALSE(GameplayMang::hsDied);
    stage.runFor(0.3);
    ASSERT_TRUE(stage.frog()) << "still solid and in play";
    mw::SceneObject& car = stage.volumeAtFrog("Car");
    mw::SceneObject& fence = stage.volumeAtFrog("FenceDeath");
    stage.runFor(0.5);
    EXPECT_EQ(GameplayMang::lvesCnt, 3);
    EXPECT_EQ(stage.count("Snd_Scream"), 1);
    // Cleared away before the next frog drops onto the same spot.
    for (mw::SceneObject* volume : {&edge, &car, &fence}) volume->destroy();
    stage.runFor(2.0);
    EXPECT_EQ(GameplayMang::lvesCnt, 3);
    EXPECT_EQ(stage.world.findAllWithTag("Player").size(), 1u) << "the next frog, and only one";
}

TEST(StageDeaths, TheNextFrogFallsUnderDeathGravityUntilItsFirstHop) {
    Stage stage;
    stage.runTo(kFirstFrogSettled);
    stage.volumeAtFrog("Car");
    stage.frames(1);
    stage.world.findWithTag("Car")->destroy(); // not there for the next frog
    stage.runFor(3.0);
    ASSERT_TRUE(stage.frog());
    EXPECT_EQ(stage.gravity(), mw::Vec3(0, -150, 0));
    EXPECT_FALSE(stage.ctrl().statPosColl) << "the first frog took the start row";
    EXPECT_EQ(stage.ctrl().curPosColl, mw::ObjectRef(stage.at("Rows/Row0"))) << "fell onto the start row";
    stage.buttons().Frwd_Prssed();
    stage.frames(1);
    EXPECT_EQ(stage.gravity(), mw::Vec3(0, -52, 0));
    stage.runFor(1.0);
    EXPECT_NEAR(stage.frog()->position().x, kStartRowX - kRowSpacing, 0.5);
    EXPECT_EQ(GameplayMang::curScre, 1);
}

} // namespace
} // namespace frogtest
