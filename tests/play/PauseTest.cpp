// The pause button: when it listens, how game time stops and starts, and what waits meanwhile.
#include <gtest/gtest.h>

#include "PlayKit.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"

using game::GameplayMang;
using playtest::StageRun;

namespace {
// Calls the operation that the scene wires to the pause button, without going through the button
// itself.
void press(StageRun& run) { run.manager().Psed_Mob(); }
double timeScale(StageRun& run) { return run.world.time().timeScale; }
} // namespace

TEST(Pause, APressBeforeSevenSecondsIsIgnoredAndOneAfterPausesHalfASecondLater) {
    StageRun run;
    GameplayMang& gm = run.manager();
    run.runTo(6.9);
    press(run);
    EXPECT_EQ(gm.pse_Status, 0);

    run.runTo(7.1);
    press(run);
    EXPECT_EQ(gm.pse_Status, 1);
    // The press lowers canPrsPase, and it comes back when time stops. Until then the button does
    // not listen, which is why the second press below is ignored.
    EXPECT_FALSE(gm.canPrsPase);
    EXPECT_FALSE(run.at("BottomBar/PauseButton/PauseIcon").activeSelf());
    EXPECT_TRUE(run.at("BottomBar/PauseButton/PlayIcon").activeSelf());

    // A second press while the panel comes in changes nothing.
    run.runFor(0.3);
    press(run);
    EXPECT_EQ(gm.pse_Status, 1);
    // With the 0.3 s above this makes 0.5 s since the press, and time still runs. One more frame,
    // at 0.51 s, stops it.
    run.runFor(0.2);
    EXPECT_EQ(timeScale(run), 1);
    run.runFor(0.01);
    EXPECT_EQ(timeScale(run), 0);
    EXPECT_TRUE(gm.canPrsPase);

    const float clock = GameplayMang::curTme;
    // Frames go on while the time scale is 0. These 300 would be 3 s of play, yet the clock must
    // not move.
    run.frames(300);
    EXPECT_FLOAT_EQ(GameplayMang::curTme, clock);
    EXPECT_FLOAT_EQ(run.at("Pause/Title").position().y, 400);
    EXPECT_FLOAT_EQ(run.at("Pause/Buttons").position().x, 286);
    EXPECT_NEAR(run.at("Sun").getComponent<mw::Light>()->colour.b, 0.35f, 1e-4);
}

TEST(Pause, ResumingStartsTimeAtOnceAndLocksTheButtonForHalfASecond) {
    StageRun run;
    GameplayMang& gm = run.manager();
    run.runTo(7.1);
    press(run);
    run.runFor(0.6);
    ASSERT_EQ(timeScale(run), 0);

    press(run);
    EXPECT_EQ(gm.pse_Status, 0);
    EXPECT_FALSE(gm.canPrsPase);
    run.frames(1);
    EXPECT_EQ(timeScale(run), 1);
    EXPECT_TRUE(run.at("BottomBar/PauseButton/PauseIcon").activeSelf());
    EXPECT_FALSE(run.at("BottomBar/PauseButton/PlayIcon").activeSelf());

    // The lock is counted from the frame that restarted time: 50 frames later a press is still
    // ignored, and one more frame lifts it.
    run.runFor(0.5);
    EXPECT_FLOAT_EQ(run.at("Pause/Title").position().y, 750);
    EXPECT_FLOAT_EQ(run.at("Pause/Buttons").position().x, 1000);
    // Compared exactly, unlike the dimmed colour: resuming has to restore the stored light and not
    // just come near it.
    EXPECT_EQ(run.at("Sun").getComponent<mw::Light>()->colour, gm.origLgt_Col);
    press(run);
    EXPECT_EQ(gm.pse_Status, 0);
    run.runFor(0.01);
    EXPECT_TRUE(gm.canPrsPase);
    press(run);
    EXPECT_EQ(gm.pse_Status, 1);
}

TEST(Pause, AFrogDueWhilePausedWaitsForTheResume) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 3; });
    run.runTo(8);
    run.killFrog(); // the next frog is due 2 s later
    // This second and the 0.51 s until time stops use up 1.51 s of the frog's 2 s. After the
    // resume, 0.48 s makes 1.99 s, still without a frog, and the last 0.02 s passes the mark.
    run.runFor(1);
    press(run);
    run.runFor(0.6);
    ASSERT_EQ(timeScale(run), 0);
    // Far more frames than the frog had left to wait, so a wait counted in frames or real time
    // would bring it here.
    run.frames(500);
    EXPECT_EQ(run.player(), nullptr);

    press(run);
    run.frames(1); // game time starts again
    run.runFor(0.48);
    EXPECT_EQ(run.player(), nullptr);
    run.runFor(0.02);
    EXPECT_NE(run.player(), nullptr);
}

TEST(Pause, TheScenesPauseButtonPresses) {
    StageRun run;
    run.runTo(7.1);
    // Goes through the button's own click, so wrong wiring in the scene fails here although
    // press() would still work.
    run.at("BottomBar/PauseButton").getComponent<mw::Button>()->click();
    EXPECT_EQ(run.manager().pse_Status, 1);
}

TEST(Pause, LosingFocusPausesARunningStageAndLeavesAPausedOnePaused) {
    StageRun run;
    GameplayMang& gm = run.manager();
    run.runTo(7.1);
    gm.pauseForFocusLoss();
    EXPECT_EQ(gm.pse_Status, 1);
    run.runFor(0.6);
    ASSERT_EQ(timeScale(run), 0);

    // Must not toggle: a second Psed_Mob at this point would resume the stage.
    gm.pauseForFocusLoss(); // switched away again while paused
    run.frames(5);
    EXPECT_EQ(gm.pse_Status, 1);
    EXPECT_EQ(timeScale(run), 0);
}

// Losing focus while pausing is not allowed yet pauses as soon as it is, unless the focus
// came back first: during the stage start, and in the lock after a resume.
TEST(Pause, FocusLostBeforePausingIsAllowedPausesWhenItIs) {
    struct Case {
        const char* name;
        bool afterAResume; // else during the stage start, before 7 s
        bool focusBack;
        bool pauses;
    };
    for (const Case c : {Case{"stage start", false, false, true}, Case{"stage start, focus back", false, true, false},
                         Case{"lock after a resume", true, false, true},
                         Case{"lock after a resume, focus back", true, true, false}}) {
        SCOPED_TRACE(c.name);
        StageRun run;
        GameplayMang& gm = run.manager();
        // The stage time from which a pause is accepted: 7 s at the start, or the end of the lock
        // after a resume.
        double allowedAt = 7.0;
        if (c.afterAResume) {
            run.runTo(7.1);
            gm.Psed_Mob();
            run.runFor(0.6);
            ASSERT_EQ(timeScale(run), 0);
            gm.Psed_Mob(); // resumed: locked for 0.51 s
            run.frames(1);
            ASSERT_EQ(timeScale(run), 1);
            // Read after the frame that restarted time, because the 0.51 s run from there.
            allowedAt = run.sinceStart() + 0.51;
            run.runFor(0.2);
        } else {
            run.runTo(3);
        }
        // The request cannot be served yet. It is remembered, and focusReturned withdraws it.
        gm.pauseForFocusLoss();
        EXPECT_EQ(gm.pse_Status, 0) << "not yet";
        if (c.focusBack) gm.focusReturned();
        while (run.sinceStart() < allowedAt - 0.02 - 1e-9) run.frames(1);
        // The loop stops two frames short of allowedAt, at 6.98 s for the stage start, so the
        // pause must not have come. The three frames below step past it, to 7.01 s.
        EXPECT_EQ(gm.pse_Status, 0) << "still locked";
        run.frames(3);
        EXPECT_EQ(gm.pse_Status, c.pauses ? 1 : 0);
        // Longer than the 0.51 s a pause needs to stop time, so the time scale shows the final
        // outcome.
        run.runFor(0.6);
        EXPECT_EQ(timeScale(run), c.pauses ? 0 : 1);
    }
}
