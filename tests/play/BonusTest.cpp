// The two rewards: the time bonus at a clear and the extra frog for twenty stars.
#include <gtest/gtest.h>

#include "PlayKit.h"

using game::GameplayMang;
using playtest::StageRun;

// Half a second still pays 1 point, where plain cutting to whole seconds would give 0. From one
// second up the fraction is dropped: 59.99 s pay 59.
struct BonusCase {
    const char* name;
    float secondsLeft;
    int bonus;
};

class TimeBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(TimeBonus, CountsWholeSecondsAndRaisesTheScoreOnceAtTheEnd) {
    const BonusCase c = GetParam();
    StageRun run([](mw::World&) { GameplayMang::curScre = 100; });
    // With one goal asked for, the single fillGoal below is also the last one and clears the
    // stage.
    run.manager().hwManyGols = 1;
    run.runTo(7);
    // Set right before the goal is filled, with no frame asked for in between, so the count starts
    // from exactly this value.
    GameplayMang::curTme = c.secondsLeft;
    run.fillGoal();

    // Counts the frames in which the score differs from the frame before. A bonus paid point by
    // point would give many rises; a bonus paid in one piece gives exactly one.
    int rises = 0, last = GameplayMang::curScre;
    // The loop must outlast the longest count here, about 3.6 s for 130 s left, yet stop before
    // the next stage loads 7.08 s after the clear.
    for (int frame = 0; frame < 600; ++frame) {
        run.frames(1);
        if (GameplayMang::curScre != last) ++rises, last = GameplayMang::curScre;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(GameplayMang::curScre, 100 + c.bonus);
    EXPECT_EQ(run.manager().curBns, c.bonus);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 0);
    EXPECT_EQ(run.text("Clear/Block/TimeLeft").text, "0.0");
    EXPECT_EQ(run.text("Clear/Block/Bonus").text, std::to_string(c.bonus));
    // The score label is six digits wide. Three zeros are enough because the totals here run from
    // 101 to 230; a case with a four-digit total would need a different prefix.
    EXPECT_EQ(run.text("TopBar/Score").text, "000" + std::to_string(100 + c.bonus));
    EXPECT_EQ(run.pref("TpScre"), 100 + c.bonus);
    // The same count holds for 1 second and for 130, so the tick is made once for the whole count,
    // not once a second.
    EXPECT_EQ(run.made("Snd_Tick"), 1);
    EXPECT_EQ(run.made("Snd_BonusAdd"), 1);
}

INSTANTIATE_TEST_SUITE_P(SecondsLeft, TimeBonus,
                         ::testing::Values(BonusCase{"Half", 0.5f, 1}, BonusCase{"One", 1.0f, 1},
                                           BonusCase{"Two", 2.0f, 2}, BonusCase{"AlmostSixty", 59.99f, 59},
                                           BonusCase{"LiftedByPickUps", 130.0f, 130}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the clear the panel still shows the clock's two decimals. The first pass comes one second
// later and takes a whole second off: 45.37 becomes 44.37, shown as 44.4, and the bonus reads 1.
TEST(TimeBonus, ThePanelCountsDownWithOneDecimalAfterASecond) {
    StageRun run;
    run.manager().hwManyGols = 1;
    run.runTo(7);
    GameplayMang::curTme = 45.37f;
    run.fillGoal();
    EXPECT_EQ(run.text("Clear/Block/TimeLeft").text, "45.37");
    // The steps of 0.99 s and 0.01 s bracket the one-second wait: nothing is counted just before
    // it ends, and one pass is done as it ends.
    run.runFor(0.99);
    EXPECT_EQ(run.manager().curBns, 0);
    run.runFor(0.01);
    EXPECT_EQ(run.text("Clear/Block/TimeLeft").text, "44.4");
    EXPECT_EQ(run.text("Clear/Block/Bonus").text, "1");
    // 130 s lifted by pick-ups finish about 3.6 s after the clear; 45 s well before.
    run.runFor(1.0);
    EXPECT_EQ(run.text("Clear/Block/TimeLeft").text, "0.0");
    EXPECT_EQ(GameplayMang::curScre, 45);
}

// The count takes a pass a frame (at least 0.015 s each) and the next stage loads 7.08 s after
// the clear: at 100 fps about 304 seconds left still count off in time, at 30 fps about 182.
struct LongBonusCase {
    const char* name;
    // Seconds per frame, so 0.01 is 100 fps. It matters because a pass is taken each frame, and
    // slower frames leave fewer passes before the load.
    double frame;
    float secondsLeft;
    int bonus;
};

class LongTimeBonus : public ::testing::TestWithParam<LongBonusCase> {};

// Each case has more seconds left than its frame rate can count off before the load, 400 against
// about 304 and 200 against about 182, so the unpaid rest must be added when the stage changes.
TEST_P(LongTimeBonus, IsPaidInFullWhenTheNextStageLoadsBeforeTheCountEnds) {
    const LongBonusCase c = GetParam();
    StageRun run([](mw::World&) { GameplayMang::curScre = 100; });
    run.manager().hwManyGols = 1;
    run.runTo(7);
    GameplayMang::curTme = c.secondsLeft;
    run.fillGoal();
    int passesSeen = 0;
    // The limit of 20 s ends the loop if the next stage never loads; the assertion after it then
    // fails instead of the test hanging.
    while (run.world.sceneName() != "PlayNextStage" && run.sinceStart() < 20) {
        run.world.frame(c.frame);
        // Read only while the old stage is up, so the value kept is the count in the last frame
        // before the load.
        if (run.world.sceneName() != "PlayNextStage") passesSeen = run.manager().curBns;
    }
    ASSERT_EQ(run.world.sceneName(), "PlayNextStage");
    EXPECT_LT(passesSeen, c.bonus) << "the count was still running at the load";
    EXPECT_EQ(GameplayMang::curScre, 100 + c.bonus);
    EXPECT_EQ(run.pref("TpScre"), 100 + c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    SecondsLeft, LongTimeBonus,
    ::testing::Values(LongBonusCase{"FourHundredAt100Fps", 0.01, 400.5f, 400},
                      LongBonusCase{"TwoHundredAt30Fps", 1.0 / 30, 200.25f, 200}),
    [](const auto& info) { return std::string(info.param.name); });

struct StarCase {
    const char* name;
    int starsBefore;
    int starsAfter;
    int livesAfter;
    const char* shown;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

// The test raises the flag that a collected star would raise, and the next frame must both handle
// and clear it. The twentieth star resets the count, so 19 goes to 0 rather than 20, and lives go
// from 2 to 3.
TEST_P(Stars, TwentyStarsMakeAnExtraFrog) {
    const StarCase c = GetParam();
    StageRun run([&c](mw::World&) {
        GameplayMang::lvesCnt = 2;
        GameplayMang::curExLfeCnt = c.starsBefore;
    });
    run.runTo(7);
    const bool award = c.livesAfter > 2;
    GameplayMang::addExLfeCnt = true;
    run.frames(1);
    EXPECT_FALSE(GameplayMang::addExLfeCnt);
    EXPECT_EQ(GameplayMang::curExLfeCnt, c.starsAfter);
    EXPECT_EQ(GameplayMang::lvesCnt, c.livesAfter);
    EXPECT_EQ(run.text("TopBar/Stars").text, c.shown);
    EXPECT_EQ(run.text("BottomBar/Lives").text, "X" + std::to_string(c.livesAfter));
    EXPECT_EQ(run.made("Pop_ExtraFrog"), award ? 1 : 0);
    if (award) {
        EXPECT_TRUE(run.anyAt("Pop_ExtraFrog", run.player()->position() + mw::Vec3(0, 6, 0)));
    }

    // Half a second is enough for the pulses to end. The same scales are expected in every case,
    // with or without an award.
    run.runFor(0.5);
    const mw::Vec3 stars = run.at("TopBar/Stars").localScale();
    EXPECT_NEAR(stars.x, 1.68f, 1e-5);
    EXPECT_NEAR(stars.y, 1.21f, 1e-5);
    const mw::Vec3 lives = run.at("BottomBar/Lives").localScale();
    EXPECT_NEAR(lives.x, 1.6f, 1e-5);
    EXPECT_NEAR(lives.y, 1.2f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Counts, Stars,
                         ::testing::Values(StarCase{"First", 0, 1, 2, "01/20"}, StarCase{"Nineteenth", 18, 19, 2, "19/20"},
                                           StarCase{"Twentieth", 19, 0, 3, "00/20"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Stars, AnExtraFrogEarnedWithNoFrogInPlayStillPaysTheLife) {
    StageRun run([](mw::World&) {
        GameplayMang::lvesCnt = 2;
        GameplayMang::curExLfeCnt = 19;
    });
    run.runTo(8);
    run.killFrog(); // the star's frog is gone before the award's frame
    GameplayMang::addExLfeCnt = true;
    // Taken after the frog's death, so only a burst made in the award's own frame could change the
    // count.
    const int bursts = run.made("Fx_SpawnBurst");
    run.frames(1);
    EXPECT_EQ(GameplayMang::lvesCnt, 2); // one lost, one earned
    EXPECT_EQ(run.text("TopBar/Stars").text, "00/20");
    EXPECT_EQ(run.made("Pop_ExtraFrog"), 0);
    EXPECT_EQ(run.made("Fx_SpawnBurst"), bursts);
}
