// Goals: counting, jingles, score posts, the next frog, and the clear with its timeline.
#include <gtest/gtest.h>

#include "PlayKit.h"
#include "frog/CmFllw.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "services/Leaderboard_Google.h"
#include "world/RoadStr.h"

using game::GameplayMang;
using playtest::StageRun;

namespace {
// Adds up how often Snd_Goal1 to Snd_Goal4 were made since the scene was built, gone or not.
// Compared with the goal number, the sum shows that a goal did not replay an earlier jingle.
int jingles(StageRun& run) {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += run.made("Snd_Goal" + std::to_string(i));
    return n;
}
} // namespace

TEST(Goals, EachOpenGoalPlaysItsJinglePostsTheScoreAndBringsTheNextFrog) {
    StageRun run;
    // One more goal than there are jingles: the fifth clears silently.
    run.manager().hwManyGols = 5;
    // By 7 s the stage is active and the first frog is in play, which fillGoal needs if it is to
    // take a real frog away.
    run.runTo(7);
    for (int goal = 1; goal <= 4; ++goal) {
        SCOPED_TRACE("goal " + std::to_string(goal));
        // The flags are static requests that a goal raises. They are lowered by hand before each
        // goal, so a true afterwards comes from this goal and not from the one before.
        game::Leaderboard_Google::postScore = game::CmFllw::fndNewFrg = game::RoadStr::restStrs = false;
        run.fillGoal();
        EXPECT_EQ(GameplayMang::curGoalCnt, goal);
        // fillGoal raised this flag and then ran one frame, so finding it down shows that the
        // manager has taken the goal and will not count it twice.
        EXPECT_FALSE(GameplayMang::hsRechedGoal);
        EXPECT_TRUE(game::Leaderboard_Google::postScore);
        EXPECT_TRUE(game::CmFllw::fndNewFrg);
        EXPECT_TRUE(game::RoadStr::restStrs);
        EXPECT_EQ(run.made("Snd_Goal" + std::to_string(goal)), 1);
        EXPECT_EQ(jingles(run), goal);
        EXPECT_TRUE(GameplayMang::gameIsActv);
        // fillGoal has already run the goal's own frame, and the next frog is due 2 s after it:
        // 199 frames pass without one and the 200th brings it.
        run.runFor(1.99);
        EXPECT_EQ(run.player(), nullptr);
        run.runFor(0.01);
        EXPECT_NE(run.player(), nullptr);
    }

    // The fifth goal reaches hwManyGols and clears the stage. The score is still posted, but
    // fndNewFrg and restStrs must stay down because no frog follows.
    game::Leaderboard_Google::postScore = game::CmFllw::fndNewFrg = game::RoadStr::restStrs = false;
    const float left = GameplayMang::curTme;
    run.fillGoal();
    EXPECT_EQ(GameplayMang::curGoalCnt, 5);
    EXPECT_EQ(jingles(run), 4);
    EXPECT_TRUE(game::Leaderboard_Google::postScore);
    EXPECT_FALSE(game::CmFllw::fndNewFrg);
    EXPECT_FALSE(game::RoadStr::restStrs);
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, left); // stopped, left for the bonus count
    // An open goal brings its frog after 2 s, so none after 2.5 s means that none was scheduled.
    run.runFor(2.5);
    EXPECT_EQ(run.player(), nullptr);
}

TEST(StageClear, TimelineFromThePanelToTheNextStage) {
    // Set before the first frame, then compared again once the next stage has loaded, to show that
    // the count crosses the scene change.
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 3; });
    GameplayMang& gm = run.manager();
    gm.hwManyGols = 1;
    gm.plyAd = false;
    run.runTo(7);
    // fillGoal removes the player and raises the flag but makes no goal frog, so the one the clear
    // has to collect in goalFrgs is made here.
    mw::SceneObject& goalFrog = *run.world.instantiate({"GoalFrog"});
    run.runFor(2); // its own spin in is over
    const float goalFrogYaw = goalFrog.eulerAngles().y;
    // 50.4 s left is written as 50.40 on the panel and leaves a score of 50 at the end, so the
    // fraction earns nothing.
    GameplayMang::curTme = 50.4f;
    // Opened before the clear, so that an ad logged in the clear's own frame would be caught as
    // well.
    mw::LogCapture log;

    run.fillGoal();
    EXPECT_EQ(run.pref("PlayNextStageUnlocked"), 1); // in the clear's own frame
    EXPECT_FALSE(GameplayMang::gameIsActv);
    EXPECT_EQ(run.text("Clear/Block/TimeLeft").text, "50.40");
    ASSERT_EQ(gm.goalFrgs.size(), 1u);
    EXPECT_EQ(gm.goalFrgs[0].get(), &goalFrog);

    // The counts are running totals expected from the time `at` onwards, in seconds after the
    // clear's frame.
    struct Moment {
        double at;
        int whooshes, firework0, firework1;
    };
    // Each moment is checked one frame before and at its time, seen from the clear's frame.
    const Moment moments[] = {{0.7, 1, 0, 0}, {1.0, 1, 1, 0}, {2.0, 1, 1, 1}, {3.25, 1, 2, 1}, {4.08, 1, 3, 1}};
    // These hold the totals of the previous row, which must still stand one frame before the next
    // moment. They start at zero because nothing is due before 0.7 s.
    double clock = 0;
    int whooshes = 0, firework0 = 0, firework1 = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.at));
        // From the row at 0.7 to the row at 1.0 this runs 0.29 s, or 29 frames, and the single
        // frame below lands on the moment itself. An effect one frame early or late fails one of
        // the two sets of checks.
        run.runFor(m.at - clock - 0.01);
        EXPECT_EQ(run.made("Snd_Whoosh"), whooshes);
        EXPECT_EQ(run.made("Fx_Firework0"), firework0);
        EXPECT_EQ(run.made("Fx_Firework1"), firework1);
        run.runFor(0.01);
        clock = m.at;
        whooshes = m.whooshes, firework0 = m.firework0, firework1 = m.firework1;
        EXPECT_EQ(run.made("Snd_Whoosh"), whooshes);
        EXPECT_EQ(run.made("Fx_Firework0"), firework0);
        EXPECT_EQ(run.made("Fx_Firework1"), firework1);
        // The first firework, while it lasts (a firework removes itself after 1.2 s).
        if (m.firework0 == 1) {
            // The rows at 1.0 and 2.0 get here. At 2.0 the firework is 1.0 s old, still within its
            // 1.2 s, so at() finds it instead of throwing.
            EXPECT_EQ(run.at("Fx_Firework0").position(), mw::Vec3(-22.3f, 9.6f, -35));
        }
    }
    // Four turns in 1.5 s bring each goal frog back to where it faced.
    EXPECT_NEAR(goalFrog.eulerAngles().y, goalFrogYaw, 0.01);
    EXPECT_FALSE(log.contains("ads:")); // no ad with plyAd off
    EXPECT_EQ(run.pref("AdCntr"), 0);   // a clear does not pace the game-over ads

    // The clock stands at 4.08, so this is 299 frames and ends one frame before the scene changes
    // at 7.08 s.
    run.runFor(7.07 - clock);
    EXPECT_EQ(run.world.sceneName(), "PlayStage");
    run.runFor(0.01);
    EXPECT_EQ(run.world.sceneName(), "PlayNextStage");
    // The run goes on, with the bonus that finished counting.
    EXPECT_EQ(GameplayMang::lvesCnt, 3);
    EXPECT_EQ(GameplayMang::curScre, 50);
}

TEST(StageClear, APanelAndAnAdWhenTheStageAsksForOne) {
    StageRun run;
    run.manager().hwManyGols = 1;
    run.runTo(7);
    mw::LogCapture log;
    run.fillGoal();
    // Counted from the clear's frame: 299 frames without an ad, and the 300th, at 3 s, shows it.
    run.runFor(2.99);
    EXPECT_FALSE(log.contains("ads:"));
    run.runFor(0.01);
    EXPECT_TRUE(log.contains("Showing Ad: Interstitial_Android"));
}

TEST(StageClear, SilencesARunningTenSecondWarning) {
    StageRun run;
    run.manager().hwManyGols = 1;
    run.runTo(7);
    // One frame of 0.01 s takes the clock from 10.004 to about 9.994, just past ten, and that
    // starts the warning.
    GameplayMang::curTme = 10.004f;
    run.frames(1);
    ASSERT_EQ(run.count("Snd_TenSeconds"), 1);
    run.fillGoal();
    // count() leaves out objects already on their way out, so this holds in the clear's own frame;
    // made() would still give 1.
    EXPECT_EQ(run.count("Snd_TenSeconds"), 0);
}

struct ClearPanelCase {
    int width, height;
    float titleY, blockX, topY, bottomY;
};

class ClearPanel : public ::testing::TestWithParam<ClearPanelCase> {};

TEST_P(ClearPanel, SlidesToScreenPlacesWithWholePixelDivisions) {
    const ClearPanelCase c = GetParam();
    StageRun run({}, c.width, c.height);
    run.manager().hwManyGols = 1;
    run.runTo(7);
    run.fillGoal();
    run.runFor(2);
    EXPECT_FLOAT_EQ(run.at("Clear/Title").position().y, c.titleY);
    EXPECT_FLOAT_EQ(run.at("Clear/Title").position().x, 640); // only the named coordinate moves
    EXPECT_FLOAT_EQ(run.at("Clear/Block").position().x, c.blockX);
    EXPECT_FLOAT_EQ(run.at("Clear/Block").position().y, 300);
    EXPECT_FLOAT_EQ(run.at("TopBar").position().y, c.topY);
    EXPECT_FLOAT_EQ(run.at("BottomBar").position().y, c.bottomY);
    const mw::Color light = run.at("Sun").getComponent<mw::Light>()->colour;
    EXPECT_NEAR(light.b, 0.35f, 1e-4);
}

// The second screen has odd sizes, so that whole and fractional division differ: 1281 / 2 gives
// 640 and not 640.5, 1001 - 1001 / 5 gives 801 and not 800.8, 1001 + 1001 / 4 gives 1251 and not
// 1251.25. The 800 by 600 screen divides evenly and could not tell them apart.
INSTANTIATE_TEST_SUITE_P(Screens, ClearPanel,
                         ::testing::Values(ClearPanelCase{800, 600, 480, 400, 750, -750},
                                           ClearPanelCase{1281, 1001, 801, 640, 1251, -1251}));
