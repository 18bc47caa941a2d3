// The shipped stages played through the real executable, headless, as a player would meet
// them: the clock runs out, a pause holds it, a replay after a game over starts afresh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;
using Json = nlohmann::json;

namespace {

// The dumps of one headless run of `scene`, with the timed input `script`.
std::vector<Json> play(const std::string& scene, double seconds, const std::vector<double>& dumpAt,
                       const std::string& script = "") {
    TempDir data;
    std::vector<std::string> args = {"--headless", "--scene", scene, "--seconds", std::to_string(seconds),
                                     "--data-dir", data.path(), "--seed", "7", "--dump-state", "-"};
    for (double t : dumpAt) {
        args.push_back("--dump-at");
        args.push_back(std::to_string(t));
    }
    if (!script.empty()) {
        data.write("input.txt", script);
        args.push_back("--input");
        args.push_back(data.file("input.txt"));
    }
    const auto r = runGame(args);
    EXPECT_EQ(r.exitCode, 0) << scene << ": " << r.err;
    std::vector<Json> dumps;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') dumps.push_back(Json::parse(line));
    return dumps;
}

int adCounter(const Json& dump) { return dump["prefs"].value("AdCntr", 0); }

class EveryStage : public ::testing::TestWithParam<const char*> {};

// Play starts at 6.6 s with 120 s on the clock; at 0 the game is over, and the game-over
// step 1.2 s later counts toward an ad.
TEST_P(EveryStage, LeftAloneEndsByTimeOutAndCountsTowardAnAd) {
    const auto d = play(GetParam(), 128.1, {126.5, 126.7, 127.7, 127.9});
    ASSERT_EQ(d.size(), 5u);
    EXPECT_TRUE(d[0]["play"]["gameIsActv"]);
    EXPECT_GT(d[0]["play"]["curTme"].get<double>(), 0);
    EXPECT_FALSE(d[1]["play"]["gameIsActv"]);
    EXPECT_EQ(d[1]["play"]["curTme"].get<double>(), 0);
    EXPECT_EQ(adCounter(d[2]), 0);
    EXPECT_EQ(adCounter(d[3]), 1);
    EXPECT_EQ(d[3]["scene"], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryStage,
                         ::testing::Values("Stage1", "Stage2", "Stage3", "Stage4", "Stage5", "Stage6"),
                         [](const auto& info) { return std::string(info.param); });

TEST(StagePlay, APauseHoldsTheClockAndAResumeLetsItRun) {
    const auto d = play("Stage1", 14, {9, 11, 13.5}, "8.0 pause\n12.0 pause\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["time"]["timeScale"], 0);
    EXPECT_EQ(d[0]["play"]["curTme"], d[1]["play"]["curTme"]);
    EXPECT_LT(d[2]["play"]["curTme"].get<double>(), d[1]["play"]["curTme"].get<double>());
}

// Started directly (no stage selection, no run reset since launch) a stage shows X0 and plays
// one frog: hopping it into the traffic ends the game there and then, the game-over step
// follows, and the stage does not sit frogless until the clock runs out.
TEST(StagePlay, AStageEnteredWithoutARunEndsAtItsFirstDeath) {
    std::string hops;
    for (int i = 0; i < 12; ++i) hops += std::to_string(7.0 + 0.7 * i) + " forward\n";
    const auto d = play("Stage1", 13, {8, 12.5}, hops);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["play"]["lvesCnt"], 0);
    EXPECT_TRUE(d[0]["play"]["gameIsActv"]);
    EXPECT_FALSE(d[0]["player"].is_null());
    const Json& after = d[1];
    EXPECT_FALSE(after["play"]["gameIsActv"]);
    EXPECT_EQ(after["play"]["lvesCnt"], 0) << "no lives below none";
    EXPECT_GT(after["play"]["curTme"].get<double>(), 100) << "not a time-out";
    EXPECT_EQ(adCounter(after), 1) << "the game-over step ran";
}

// Replay resets the run (four lives, no score, no stars) and then reloads the stage, whose
// clock is full again.
TEST(StagePlay, ReplayAfterAGameOverRestartsTheStageWithAFreshRun) {
    const auto d = play("Stage1", 133, {128.5, 132.5}, "7.0 forward\n129 click Btn_Replay\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FALSE(d[0]["play"]["gameIsActv"]);
    EXPECT_GT(d[0]["play"]["curScre"].get<int>(), 0) << "the hop scored before the clock ran out";
    const Json& after = d[1]["play"];
    EXPECT_EQ(d[1]["scene"], "Stage1");
    EXPECT_EQ(after["lvesCnt"], 4);
    EXPECT_EQ(after["curScre"], 0);
    EXPECT_EQ(after["curExLfeCnt"], 0);
    EXPECT_EQ(after["curTme"].get<double>(), 120);
}

} // namespace
