// The player bot clears the shipped Stage1 of a fresh run: the next stage's key is stored,
// Stage2 loads with the run's lives, score and stars, and the stage selection opens its button.
// In-process, frame by frame as the runner plays it: a clear takes about a minute of game time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/StageBot.h"
#include "game/Registration.h"
#include "platform/app/Application.h"
#include "platform/content/FileContent.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "play/GameplayMang.h"
#include "support/GameStatics.h"

namespace {

using game::GameplayMang;

constexpr double kFrame = 0.01; // stages run at 100 frames per second
constexpr unsigned long long kSeed = 3;

struct BotRun {
    mw::FileContent content{std::string(MW_SOURCE_DIR) + "/content"};
    mw::Application app;
    mw::World& world = app.world();
    autoplay::StageBot bot;

    BotRun() {
        game::registerGame(app);
        mwtest::resetGameStatics();
        world.random().setSeed(kSeed);
        world.addContentSource(content);
    }
    // The bot plays until `done` holds; false if `seconds` of game time pass first.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        const double end = world.time().time + seconds;
        while (!done()) {
            if (world.time().time >= end) return false;
            for (const mw::InputAction& action : bot.play(world)) app.actions().dispatch(action);
            world.frame(kFrame);
        }
        return true;
    }
};

TEST(StageClear, TheBotClearsStage1AndStage2LoadsWithTheRunAndItsButtonOpens) {
    BotRun run;
    std::string error;
    ASSERT_TRUE(run.world.loadSceneNow("StgSlec", &error)) << error;
    ASSERT_TRUE(run.playUntil([&] { return run.world.sceneName() == "Stage1"; }, 5)) << "the bot took Btn_Stage1";
    EXPECT_EQ(GameplayMang::lvesCnt, 4) << "the stage selection began a fresh run";
    GameplayMang::curExLfeCnt = 5; // stars the run brings along, so that carrying them shows

    mw::PrefStore& prefs = mw::prefs(run.world);
    ASSERT_TRUE(run.playUntil([&] { return prefs.getInt("Stage2Unlck") == 1; }, 120)) << "the bot did not clear Stage1";
    const int lives = GameplayMang::lvesCnt, score = GameplayMang::curScre;
    EXPECT_GE(lives, 1);
    EXPECT_GT(score, 0);

    ASSERT_TRUE(run.playUntil([&] { return run.world.sceneName() == "Stage2"; }, 8)) << "Stage2 follows the clear";
    EXPECT_EQ(GameplayMang::lvesCnt, lives);
    EXPECT_GT(GameplayMang::curScre, score) << "the time bonus is added to the run's score";
    EXPECT_EQ(GameplayMang::curExLfeCnt, 5);

    ASSERT_TRUE(run.world.loadSceneNow("StgSlec", &error)) << error;
    run.world.frame(kFrame);
    const auto* open = run.world.find("Stages/Btn_Stage2")->getComponent<mw::Button>();
    const auto* shut = run.world.find("Stages/Btn_Stage3")->getComponent<mw::Button>();
    EXPECT_TRUE(open->interactable);
    EXPECT_FALSE(shut->interactable);
}

} // namespace
