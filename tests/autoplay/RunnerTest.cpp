// --autoplay in the real executable, headless, on the bot's fixture stage: the bot takes the
// frog over the road and the river into a goal slot, as presses of the direction buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace bottest {
namespace {

TEST(AutoplayRun, TheBotFillsAGoalSlotThroughTheRunner) {
    mwtest::TempDir dir;
    const std::string content = std::string(MW_SOURCE_DIR) + "/tests/autoplay/fixtures/content";
    const mwtest::RunResult run = mwtest::runGame({"--headless", "--autoplay", "--content", content, "--scene",
                                                   "BotStage", "--seconds", "25", "--dump-state", "-", "--data-dir",
                                                   dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto state = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_GE(state["play"]["curGoalCnt"].get<int>(), 1);
    EXPECT_EQ(state["play"]["lvesCnt"], 4);
}

// The bot's presses are recorded as input: the replay, with no bot, plays the same run.
TEST(AutoplayRun, ARecordedBotRunReplaysWithoutTheBot) {
    mwtest::TempDir dir;
    const std::string content = std::string(MW_SOURCE_DIR) + "/tests/autoplay/fixtures/content";
    const mwtest::RunResult played =
        mwtest::runGame({"--headless", "--autoplay", "--content", content, "--scene", "BotStage", "--seconds", "15",
                         "--record", dir.file("run.replay"), "--dump-state", "-", "--data-dir", dir.path()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const mwtest::RunResult replayed = mwtest::runGame(
        {"--headless", "--content", content, "--replay", dir.file("run.replay"), "--dump-state", "-"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    const auto first = nlohmann::json::parse(played.out.substr(0, played.out.find('\n')));
    const auto again = nlohmann::json::parse(replayed.out.substr(0, replayed.out.find('\n')));
    EXPECT_GT(first["play"]["curScre"].get<int>(), 3) << "the bot hopped";
    EXPECT_EQ(again["play"], first["play"]);
    EXPECT_EQ(again["player"], first["player"]);
}

} // namespace
} // namespace bottest
