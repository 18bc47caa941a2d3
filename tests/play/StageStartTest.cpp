// Stage start: what it sets, what it leaves alone, the timeline to the first playable frog, and
// the left-handed layout.
#include <gtest/gtest.h>

#include "PlayKit.h"
#include "platform/storage/Preferences.h"

using game::GameplayMang;
using playtest::StageRun;

// The times given to runTo count from the stage's start and are not durations, so the checks have
// to stay in rising order. Each pair such as 5.99 and 6.0 brackets an event, showing that it has
// not happened one frame early.
TEST(StageStart, TimelineFromEntryFrogToPlayAndPause) {
    StageRun run;
    GameplayMang& gm = run.manager();
    // At 100 frames a second one frame is 0.01 s, which is why 5.99 and 6.0 or 6.59 and 6.6 are
    // neighbouring frames.
    EXPECT_EQ(run.world.time().targetFrameRate, 100);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 120);

    run.runTo(5.99);
    EXPECT_EQ(run.count("EntryFrog"), 0);
    run.runTo(6.0);
    ASSERT_EQ(run.count("EntryFrog"), 1);
    const mw::Vec3 entrySpot = run.at("Spawns/EntrySpot").position();
    EXPECT_EQ(run.at("EntryFrog").position(), entrySpot);

    run.runTo(6.59);
    EXPECT_EQ(run.player(), nullptr);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    // Until play is active the clock is the scene's own text and does not move.
    EXPECT_EQ(run.text("TopBar/Clock").text, "--.--");
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 120);

    run.runTo(6.6);
    ASSERT_NE(run.player(), nullptr);
    EXPECT_EQ(run.player()->position(), run.at("Spawns/FrogSpot").position());
    EXPECT_TRUE(GameplayMang::gameIsActv);
    EXPECT_EQ(run.made("Snd_Thud"), 1);
    EXPECT_EQ(run.made("Fx_SpawnBurst"), 1);
    EXPECT_EQ(run.text("TopBar/Clock").text, "--.--"); // the first active frame tick writes it

    // One active frame takes 0.01 s off the 120 s, so the first text the clock gets is 119.99.
    run.frames(1);
    EXPECT_EQ(run.text("TopBar/Clock").text, "119.99");

    run.runTo(6.99);
    EXPECT_FALSE(gm.canPrsPase);
    run.runTo(7.0);
    EXPECT_TRUE(gm.canPrsPase);

    // The entry frog has made its 1.25 turns by 7.5 s, and the title has grown to full height.
    run.runTo(7.5);
    // 1.25 turns are 450 degrees, which reads as 90 once the full turn of 360 is taken off.
    EXPECT_NEAR(run.at("EntryFrog").eulerAngles().y, 90, 0.01);
    EXPECT_FLOAT_EQ(run.at("StageTitle").localScale().y, 1);
    EXPECT_FLOAT_EQ(run.at("StageTitle").localScale().x, 1);
}

TEST(StageStart, SetsTheStageValuesAndKeepsTheRunValues) {
    // The callback fills the statics before the stage starts, with values that differ from what
    // the start writes. A field that comes out unchanged was therefore left alone, and one that
    // differs was set by the start.
    StageRun run([](mw::World&) {
        GameplayMang::lvesCnt = 2;
        GameplayMang::curScre = 42;
        GameplayMang::curExLfeCnt = 7;
        GameplayMang::curGoalCnt = 3;
        GameplayMang::gol1_Complet = GameplayMang::gol3_Complet = true;
        GameplayMang::addTme = GameplayMang::addExLfeCnt = true;
        GameplayMang::gameIsActv = true;
        GameplayMang::curTme = 12.5f;
        GameplayMang::highJmpFrg = true;
    });
    EXPECT_EQ(GameplayMang::lvesCnt, 2);
    EXPECT_EQ(GameplayMang::curScre, 42);
    EXPECT_EQ(GameplayMang::curExLfeCnt, 7);
    // Goals, pending bonuses and the clock belong to one stage and start over, while the lives,
    // score and extra-life count above carry on from stage to stage.
    EXPECT_EQ(GameplayMang::curGoalCnt, 0);
    EXPECT_FALSE(GameplayMang::gol1_Complet || GameplayMang::gol3_Complet);
    EXPECT_FALSE(GameplayMang::addTme || GameplayMang::addExLfeCnt || GameplayMang::gameIsActv);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 120);
    EXPECT_FLOAT_EQ(GameplayMang::curScreAdd, 1);
    EXPECT_TRUE(GameplayMang::highJmpFrg); // cleared only when a frog is spawned

    EXPECT_EQ(run.text("BottomBar/Lives").text, "X2");
    // The star count is padded to two digits, so 7 shows as 07, and the scores are padded to six,
    // so 42 shows as 000042.
    EXPECT_EQ(run.text("TopBar/Stars").text, "07/20");
    EXPECT_EQ(run.text("TopBar/Score").text, "000042");
    EXPECT_EQ(run.text("TopBar/Best").text, "Best : 000042");
    EXPECT_EQ(run.text("GameOver/Scores/Score").text, "Score : 000042");
    EXPECT_TRUE(run.at("BottomBar/PauseButton/PauseIcon").activeSelf());
    EXPECT_FALSE(run.at("BottomBar/PauseButton/PlayIcon").activeSelf());
    EXPECT_EQ(run.manager().origLgt_Col, (mw::Color{1, 0.96f, 0.86f, 1}));
}

// No callback sets the lives here, so the 0 comes from the reset statics: the stage start shows
// the count it finds and supplies no default.
TEST(StageStart, WithoutARunResetSinceLaunchTheLivesReadZero) {
    StageRun run;
    EXPECT_EQ(run.text("BottomBar/Lives").text, "X0");
    EXPECT_EQ(run.text("TopBar/Stars").text, "00/20");
}

// When stored is false nothing is written and value is ignored, which separates a missing
// preference from a stored 0.
struct HandCase {
    const char* name;
    bool stored;
    int value;
    bool mirrored;
};

class HandLayout : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandLayout, OnlyALeftHandedOneMirrorsTheHud) {
    const HandCase c = GetParam();
    StageRun run([&c](mw::World& w) {
        // The preference is written in the set-up callback because the layout is already decided
        // when StageRun's constructor returns.
        if (c.stored) mw::prefs(w).setInt("PlyrLH", c.value);
    });
    const mw::Vec3 goals = run.at("BottomBar/Goals").position();
    const mw::Vec3 buttons = run.at("BottomBar/Buttons").position();
    if (c.mirrored) {
        EXPECT_EQ(goals, run.at("LeftHanded/Goals").position());
        // The buttons take only their x from the left-handed marker; y and z keep the 40 and 0 of
        // the right-handed place.
        EXPECT_EQ(buttons, mw::Vec3(run.at("LeftHanded/ButtonsX").position().x, 40, 0));
    } else {
        EXPECT_EQ(goals, mw::Vec3(340, 40, 0));
        EXPECT_EQ(buttons, mw::Vec3(1040, 40, 0));
    }
}

// Only a stored 1 mirrors the layout, so 2 and -1 count as right-handed just as 0 does. The names
// become part of the test names and must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Stored, HandLayout,
                         ::testing::Values(HandCase{"LeftHanded", true, 1, true}, HandCase{"RightHanded", true, 0, false},
                                           HandCase{"Missing", false, 0, false}, HandCase{"Two", true, 2, false},
                                           HandCase{"Negative", true, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StageStart, ASpawnWhileAFrogIsInPlayMakesNoSecondFrog) {
    StageRun run;
    run.runTo(7);
    GameplayMang::gameIsActv = false; // a value the spawn must not touch now
    GameplayMang::highJmpFrg = true;
    // The frog that appeared at 6.6 s is still in play, so this call makes none and does not
    // switch play on, yet it clears the high jump all the same.
    run.manager().SpnMainFrg();
    EXPECT_EQ(run.count("Frog"), 1);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_FALSE(GameplayMang::highJmpFrg);
}
