// The game-over step, ad pacing, the best score, replay and quit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "PlayKit.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "play/RestScrLveSta.h"
#include "services/Leaderboard_Google.h"
#include "support/TempDir.h"

using game::GameplayMang;
using playtest::StageRun;

namespace {
// Ends the game by the clock at 8 s; returns with the game-over step just run.
void timeOutAndWaitForTheStep(StageRun& run) {
    // By 8 s a frog is in play and the clock is running. The 0.001 s left is less than one frame,
    // so the next frame ends the game, and the step follows 1.2 s later.
    run.runTo(8);
    GameplayMang::curTme = 0.001f;
    run.frames(1);
    run.runFor(1.2);
}
} // namespace

struct AdCase {
    int before;
    int after;
    bool ad;
};

class AdPacing : public ::testing::TestWithParam<AdCase> {};

// The counter goes from 0 to 1 without an ad, then from 1 back to 0 with one. The ad comes a full
// second after the step, which the 0.99 s and 0.01 s runs bracket.
TEST_P(AdPacing, AnAdComesWithEverySecondGameOver) {
    const AdCase c = GetParam();
    StageRun run([&c](mw::World& w) { mw::prefs(w).setInt("AdCntr", c.before); });
    // Opened after the stage is built, so lines logged while it was set up are not searched.
    mw::LogCapture log;
    timeOutAndWaitForTheStep(run);
    EXPECT_EQ(run.pref("AdCntr"), c.after);
    EXPECT_TRUE(game::Leaderboard_Google::postScore);
    run.runFor(0.99);
    EXPECT_FALSE(log.contains("ads:"));
    run.runFor(0.01);
    EXPECT_EQ(log.contains("Showing Ad: Interstitial_Android"), c.ad);
}

// A stored count other than 0 or 1 comes from outside the game; it counts as 1, so pacing
// recovers instead of stopping for good.
INSTANTIATE_TEST_SUITE_P(Counter, AdPacing,
                         ::testing::Values(AdCase{0, 1, false}, AdCase{1, 0, true}, AdCase{2, 0, true},
                                           AdCase{57, 0, true}, AdCase{-3, 0, true}));

// Frames in the save file's -wal: every commit appends at least one.
long walFrames(const std::string& db) {
    std::ifstream wal(db + "-wal", std::ios::binary);
    unsigned char header[12] = {};
    // A missing or too short file counts as no frames, so a store that has written nothing yet
    // gives 0.
    if (!wal.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    // The page size is stored in bytes 8 to 11, highest byte first.
    const long pageSize = (long{header[8]} << 24) | (long{header[9]} << 16) | (long{header[10]} << 8) | header[11];
    const auto size = static_cast<long>(std::filesystem::file_size(db + "-wal"));
    // After a 32-byte file header, each frame is a 24-byte header and one page. With 4096-byte
    // pages a frame takes 4120 bytes, so a file of 8272 bytes holds (8272 - 32) / 4120 = 2 frames.
    return (size - 32) / (pageSize + 24);
}

// Writing the full count and then its reset as two commits lets a kill between them leave a
// count that never comes round again: the step stores the counter once.
TEST(AdPacing, TheGameOverStepStoresTheCounterInOneCommit) {
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        // Declared before the run, so it is destroyed after it and the folder outlives the open
        // store.
        mwtest::TempDir dir;
        const std::string path = dir.file("save.db");
        StageRun run([&](mw::World& w) {
            mw::installPrefs(w, mw::PrefStore::open(path));
            mw::prefs(w).setInt("AdCntr", before);
        });
        const long frames = walFrames(path);
        // Storing the starting count above has already committed, so zero here would mean that the
        // log is not being read.
        ASSERT_GT(frames, 0);
        // Called directly rather than reached by playing, so no frames run between the two
        // readings and nothing else can add a commit.
        run.manager().DethSeq();
        // As a commit appends at least one frame, exactly one new frame means exactly one commit.
        EXPECT_EQ(walFrames(path) - frames, 1);
        EXPECT_EQ(run.pref("AdCntr"), before == 1 ? 0 : 1);
    }
}

// Clearing the reference and calling the ad step directly must do nothing at all: not even a
// warning is logged.
TEST(Ads, WithNoAdShowerThereIsNothingToShow) {
    StageRun run;
    run.manager().adObj = {};
    mw::LogCapture log;
    run.manager().PlyAd();
    EXPECT_TRUE(log.lines().empty());
}

// The expected places are shares of the screen, rounded. At 1281x1001 the title's 7/8 of the
// height is 875.875 and lands on 876, so it is not cut off, while the halves 640.5 and 500.5 land
// on 640 and 500.
struct PanelCase {
    int width, height;
    float topY, bottomY, titleY, scoresX, buttonsY;
};

class GameOverPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(GameOverPanel, BarsLeaveAndThePanelSlidesInToWholePixelPlaces) {
    const PanelCase c = GetParam();
    StageRun run({}, c.width, c.height);
    timeOutAndWaitForTheStep(run);
    EXPECT_EQ(run.made("Snd_Whoosh"), 1);
    run.runFor(1.1);
    EXPECT_FLOAT_EQ(run.at("TopBar").position().y, c.topY);
    EXPECT_FLOAT_EQ(run.at("BottomBar").position().y, c.bottomY);
    EXPECT_FLOAT_EQ(run.at("GameOver/Title").position().y, c.titleY);
    EXPECT_FLOAT_EQ(run.at("GameOver/Scores").position().x, c.scoresX);
    EXPECT_FLOAT_EQ(run.at("GameOver/Buttons").position().y, c.buttonsY);
    // Only the named coordinate moves.
    EXPECT_FLOAT_EQ(run.at("GameOver/Title").position().x, 640);
    // The untouched coordinates, 640 and 360, are the same for both screen sizes, so they do not
    // depend on the size under test.
    EXPECT_FLOAT_EQ(run.at("GameOver/Scores").position().y, 360);
    EXPECT_FLOAT_EQ(run.at("TopBar").position().x, 640);
    const mw::Color light = run.at("Sun").getComponent<mw::Light>()->colour;
    EXPECT_NEAR(light.r, 0.25f, 1e-4);
    EXPECT_NEAR(light.b, 0.35f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameOverPanel,
                         ::testing::Values(PanelCase{800, 600, 750, -750, 525, 400, 300},
                                           PanelCase{1281, 1001, 1251, -1251, 876, 640, 500}));

// Only the manager's reference is cleared. The light itself stays in the scene, so its unchanged
// colour can be read, and the buttons reaching 300 show that the steps beside the light still ran.
TEST(GameOver, AStageWithoutALightSkipsOnlyTheLightStep) {
    StageRun run;
    run.manager().direcLgt = {};
    timeOutAndWaitForTheStep(run);
    run.runFor(1.1);
    EXPECT_EQ(run.at("Sun").getComponent<mw::Light>()->colour, (mw::Color{1, 0.96f, 0.86f, 1}));
    EXPECT_FLOAT_EQ(run.at("GameOver/Buttons").position().y, 300);
}

struct BestCase {
    const char* name;
    int stored;
    int score;
    int best;
};

class BestScore : public ::testing::TestWithParam<BestCase> {};

// The test sets the score and raises the update flag by hand; one frame must clear the flag,
// settle the stored best and refresh both labels. An equal score leaves the best as it is.
TEST_P(BestScore, IsStoredOnlyWhenBeaten) {
    const BestCase c = GetParam();
    StageRun run([&c](mw::World& w) { mw::prefs(w).setInt("TpScre", c.stored); });
    run.runTo(7);
    GameplayMang::curScre = c.score;
    GameplayMang::updatScre = true;
    run.frames(1);
    EXPECT_FALSE(GameplayMang::updatScre);
    EXPECT_EQ(run.pref("TpScre"), c.best);
    // Pads to six digits, so 42 gives "Best : 000042". The subtraction is unsigned: a best of more
    // than six digits would wrap to a huge count, so the cases must stay below 1000000.
    const std::string best = "Best : " + std::string(6 - std::to_string(c.best).size(), '0') + std::to_string(c.best);
    EXPECT_EQ(run.text("TopBar/Best").text, best);
    EXPECT_EQ(run.text("GameOver/Scores/Best").text, best);
}

INSTANTIATE_TEST_SUITE_P(Scores, BestScore,
                         ::testing::Values(BestCase{"Equal", 42, 42, 42}, BestCase{"Higher", 42, 43, 43},
                                           BestCase{"Lower", 42, 7, 42}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six digits is a minimum width, not a limit. The texts are read without running further frames,
// and the best already equals the starting score.
TEST(ScoreText, SevenDigitsAreShownWhole) {
    StageRun run([](mw::World&) { GameplayMang::curScre = 1234567; });
    EXPECT_EQ(run.text("TopBar/Score").text, "1234567");
    EXPECT_EQ(run.text("GameOver/Scores/Score").text, "Score : 1234567");
    EXPECT_EQ(run.text("TopBar/Best").text, "Best : 1234567");
}

// With one life, the death ends the game. The click resets lives and score at once, before the
// reload, so the fresh stage starts from the new values.
TEST(Replay, ResetsTheRunAndReloadsTheStageTwoSecondsLater) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 1; });
    run.runTo(8);
    GameplayMang::curScre = 420;
    run.killFrog();
    // Longer than the 1.2 s before the game-over step, so the click comes after that step.
    run.runFor(2);
    run.at("GameOver/Buttons/Replay").getComponent<mw::Button>()->click();
    EXPECT_TRUE(run.at("ScreenFade").activeSelf());
    EXPECT_EQ(GameplayMang::lvesCnt, 4);
    EXPECT_EQ(GameplayMang::curScre, 0);
    run.runFor(1.99);
    EXPECT_TRUE(run.at("ScreenFade").activeSelf());
    run.runFor(0.01);
    // A fresh copy of the stage: its fade is off again.
    EXPECT_FALSE(run.at("ScreenFade").activeSelf());
    // The name is the same before and after a reload, so it is the fade being off again that shows
    // a new copy was loaded.
    EXPECT_EQ(run.world.sceneName(), "PlayStage");
    run.frames(1); // the reloaded stage starts
    EXPECT_EQ(run.text("BottomBar/Lives").text, "X4");
    EXPECT_FLOAT_EQ(GameplayMang::curTme, 120);
}

TEST(Quit, TheQuitButtonQuits) {
    StageRun run;
    run.at("GameOver/Buttons/Quit").getComponent<mw::Button>()->click();
    // The click only leaves a request on the world, so the test can read it and go on.
    EXPECT_TRUE(run.world.quitRequested());
}

// Lives, score and stars are static and outlast a scene. They are given used values before the
// stage starts: without the flag they must carry over as 1, 99 and 5, and with it they become 4, 0
// and 0.
TEST(RunReset, OnlyAScenesOwnFlagResetsTheRunAsItStarts) {
    for (bool isGamSlec : {false, true}) {
        SCOPED_TRACE(isGamSlec ? "isGamSlec" : "not isGamSlec");
        StageRun run([isGamSlec](mw::World& w) {
            GameplayMang::lvesCnt = 1;
            GameplayMang::curScre = 99;
            GameplayMang::curExLfeCnt = 5;
            w.find("RunReset")->getComponent<game::RestScrLveSta>()->isGamSlec = isGamSlec;
        });
        EXPECT_EQ(GameplayMang::lvesCnt, isGamSlec ? 4 : 1);
        EXPECT_EQ(GameplayMang::curScre, isGamSlec ? 0 : 99);
        EXPECT_EQ(GameplayMang::curExLfeCnt, isGamSlec ? 0 : 5);
    }
}
