// Every shipped stage, played by the bot with --record and played back with --replay (without
// the bot: the replay sends the presses it recorded), ends in the same state byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

using mwtest::runGame;
using mwtest::TempDir;

namespace {

// Binary mode keeps line endings untranslated, so comparing two results compares the files' real
// bytes. A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Read from the scenes folder, so a new stage is covered without an edit here. The whole stem must
// match: "Stage12" counts, "StgSlec" does not.
std::vector<std::string> shippedStages() {
    std::vector<std::string> stages;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MW_SOURCE_DIR) + "/content/scenes"))
        if (std::regex_match(entry.path().stem().string(), std::regex("Stage[0-9]+")))
            stages.push_back(entry.path().stem().string());
    // Directory order is unspecified. The sort is by text, so "Stage10" would come before
    // "Stage2".
    std::sort(stages.begin(), stages.end());
    return stages;
}

TEST(ReplayStages, TheBotsRunOfEveryShippedStageReplaysByteForByte) {
    const auto stages = shippedStages();
    // An empty list would let the loop below pass without playing anything.
    ASSERT_GE(stages.size(), 6u);
    for (const std::string& stage : stages) {
        SCOPED_TRACE(stage);
        TempDir dir;
        // The dump at 12 s falls inside the 14 s recorded.
        const auto played = runGame({"--headless", "--autoplay", "--scene", stage, "--seed", "3", "--seconds", "14",
                                     "--data-dir", dir.file("data"), "--record", dir.file("run.replay"),
                                     "--dump-at", "12", "--dump-state", dir.file("played.json")});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const std::string replayText = slurp(dir.file("run.replay"));
        // The leading newline finds "action " only at the start of a line.
        EXPECT_NE(replayText.find("\naction "), std::string::npos) << "the bot pressed nothing";
        // No --scene or --seed is passed here, so the stage and its randomness have to follow from
        // the recording.
        const auto replayed = runGame({"--headless", "--replay", dir.file("run.replay"), "--dump-at", "12",
                                       "--dump-state", dir.file("replayed.json")});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
        EXPECT_EQ(slurp(dir.file("replayed.json")), slurp(dir.file("played.json")));
    }
}

} // namespace
