// The real executable on a fresh data folder: start-up, tutorial and title on their own, then
// a stage reached through the menus whose posted score ends up on the local leaderboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sdk/ScoreBook.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

std::vector<nlohmann::json> dumps(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
}

bool logged(const nlohmann::json& dump, const std::string& line) {
    for (const auto& l : dump["log"])
        if (l == line) return true;
    return false;
}

TEST(FirstRun, StartUpLeadsToTheTutorialAndTheTitleThenLaterRunsSkipTheTutorial) {
    mwtest::TempDir data;
    const auto first = mwtest::runGame({"--headless", "--data-dir", data.path(), "--seconds", "11.2", "--dump-state",
                                        "-", "--dump-at", "2.9", "--dump-at", "3.1", "--dump-at", "10.9"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto lines = dumps(first.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["scene"], "StartUp");
    EXPECT_FALSE(lines[0]["prefs"].contains("MusVol")); // reads 0 until the tutorial
    EXPECT_EQ(lines[1]["scene"], "InitCtrlTutScrn");
    EXPECT_EQ(lines[1]["prefs"]["PlyrSawTutScrn"], 1);
    EXPECT_EQ(lines[1]["prefs"]["MusVol"], 0.5);
    EXPECT_EQ(lines[1]["prefs"]["SFXVol"], 0.5);
    EXPECT_EQ(lines[2]["scene"], "InitCtrlTutScrn");
    EXPECT_EQ(lines[3]["scene"], "TitScrn");
    for (const char* line : {"Login Sucess", "Google Play Games Login success: True", "Ads initialization complete."})
        EXPECT_TRUE(logged(lines[3], line)) << line;

    const auto later = mwtest::runGame({"--headless", "--data-dir", data.path(), "--seconds", "3.2", "--dump-state", "-"});
    ASSERT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(dumps(later.out).back()["scene"], "TitScrn");
}

TEST(FirstRun, OfflineTheSplashLogsTheFailedSignIn) {
    mwtest::TempDir data;
    const auto run = mwtest::runGame({"--headless", "--data-dir", data.path(), "--seconds", "1", "--services", "offline",
                                      "--dump-state", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto last = dumps(run.out).back();
    EXPECT_TRUE(logged(last, "Login failed"));
    EXPECT_TRUE(logged(last, "Google Play Games Login success: False"));
}

// The shipped content with the play tests' stage as Stage1, a leaderboard poster added.
std::string contentWithAStage(const mwtest::TempDir& dir) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(dir.path()) / "content";
    const fs::path shipped = fs::path(MW_SOURCE_DIR) / "content";
    const fs::path fixture = fs::path(MW_SOURCE_DIR) / "tests/play/fixtures/content";
    fs::copy(shipped, content, fs::copy_options::recursive);
    // The fixture stage brings its own templates beside the shipped ones.
    fs::copy(fixture, content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(content / "base.json"); // the shipped templates it builds on are in the copy itself
    std::ifstream in(fixture / "scenes/PlayStage.json");
    nlohmann::json stage = nlohmann::json::parse(in, nullptr, true, true);
    stage["objects"].push_back({{"name", "Poster"}, {"components", {{"Leaderboard_Google", nlohmann::json::object()}}}});
    std::ofstream(content / "scenes/Stage1.json") << stage.dump(1);
    return content.string();
}

TEST(FirstRun, TheLeaderboardHoldsTheScoreAStageRunPosted) {
    mwtest::TempDir dir;
    const std::string content = contentWithAStage(dir);
    // Title at 11 s; the play button, then stage 1; the stage's clock runs out 126.6 s after
    // it loads, and the game over posts the score.
    dir.write("input.txt", "11.5 click Menu/Btn_Play\n12.8 click Stages/Btn_Stage1\n21.0 forward\n");
    const auto run = mwtest::runGame({"--headless", "--content", content, "--data-dir", dir.file("data"), "--input",
                                      dir.file("input.txt"), "--seconds", "144", "--dump-state", "-", "--dump-at", "14"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = dumps(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["scene"], "Stage1");
    EXPECT_TRUE(logged(lines[1], "Score Posted Success"));
    const auto board = mw::ScoreBook::open(dir.file("data/save.db"))->top("", 10);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, lines[1]["play"]["curScre"].get<int>());
}

} // namespace

namespace {

TEST(FirstRun, AReplayOfAnOfflineRunPlaysOffline) {
    mwtest::TempDir dir;
    const auto recorded = mwtest::runGame({"--headless", "--data-dir", dir.file("data"), "--seconds", "1", "--services",
                                           "offline", "--ads", "no-fill", "--record", dir.file("run.replay")});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const auto replayed = mwtest::runGame({"--headless", "--replay", dir.file("run.replay")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("\nLogin failed\n"), std::string::npos) << replayed.err;
}

} // namespace
