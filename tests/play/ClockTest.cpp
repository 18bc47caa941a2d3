// The stage clock: its text, the ten-second warning, and the time-out.
#include <gtest/gtest.h>

#include "PlayKit.h"

using game::GameplayMang;
using playtest::StageRun;

namespace {
const mw::Color kRed{1, 0, 0, 1};
}

TEST(Clock, TheWarningSoundsOnceAStageAndTheTextStaysRed) {
    StageRun run;
    run.runTo(7);
    GameplayMang::curTme = 10.004f;
    run.frames(1);
    EXPECT_EQ(run.text("TopBar/Clock").text, "9.99");
    EXPECT_EQ(run.text("TopBar/Clock").colour, kRed);
    EXPECT_EQ(run.made("Snd_TenSeconds"), 1);

    // A time bonus at 6 s left: the clock pulses and reads 16 s, still red and silent, and
    // stays silent when it passes 10 s again.
    run.runTo(11);
    GameplayMang::curTme += 10;
    GameplayMang::addTme = true;
    run.frames(1);
    EXPECT_FALSE(GameplayMang::addTme);
    EXPECT_NEAR(GameplayMang::curTme, 15.99f, 0.02f);
    EXPECT_EQ(run.text("TopBar/Clock").colour, kRed);
    run.runFor(7);
    EXPECT_LT(GameplayMang::curTme, 10);
    EXPECT_EQ(run.made("Snd_TenSeconds"), 1);
    const mw::Vec3 clockScale = run.at("TopBar/Clock").localScale();
    EXPECT_FLOAT_EQ(clockScale.x, 1);
    EXPECT_FLOAT_EQ(clockScale.y, 1);
}

TEST(Clock, ATimeOutEndsTheGameWithoutTakingALife) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 3; });
    run.runTo(8);
    const mw::Vec3 frogAt{-5, 0.5f, 3}; // hopped away from the spawn point
    run.player()->setPosition(frogAt);
    GameplayMang::curTme = 0.005f;
    run.frames(1);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 0);
    EXPECT_EQ(run.text("TopBar/Clock").text, "0.00");
    EXPECT_EQ(run.player(), nullptr);
    EXPECT_EQ(run.made("Fx_SpawnBurst"), 2); // the spawn's and the vanishing frog's
    EXPECT_TRUE(run.anyAt("Fx_SpawnBurst", frogAt));
    EXPECT_EQ(run.made("Snd_GameOver"), 1);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_EQ(GameplayMang::lvesCnt, 3);

    run.runFor(1.2);
    EXPECT_EQ(run.pref("AdCntr"), 1);
    EXPECT_EQ(run.made("Snd_GameOver"), 1);
}

TEST(Clock, ATimeOutBetweenFrogsStillEndsTheGame) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 3; });
    run.runTo(8);
    run.killFrog();
    GameplayMang::curTme = 0.005f;
    run.frames(1);
    EXPECT_EQ(run.made("Fx_SpawnBurst"), 1); // no frog, no burst
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_EQ(GameplayMang::lvesCnt, 2);

    // The frog scheduled after the death must not bring a finished game back to life, nor
    // run the game-over step a second time.
    run.runFor(4);
    EXPECT_EQ(run.player(), nullptr);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_EQ(run.made("Snd_GameOver"), 1);
    EXPECT_EQ(run.pref("AdCntr"), 1);
}
