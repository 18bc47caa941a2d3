// --record and --replay through the real executable: a replay ends in exactly the state of the
// run it was made from, and a replay that cannot be trusted is refused with one line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/ScopedEnv.h"

using mwtest::runGame;
using mwtest::ScopedEnv;
using mwtest::TempDir;

namespace {

const std::string kFrogContent = std::string(MW_SOURCE_DIR) + "/tests/frog/fixtures/content";
const std::string kPlayContent = std::string(MW_SOURCE_DIR) + "/tests/play/fixtures/content";

// Hops, a pause and a resume: input that changes where the frog ends and what the clock shows.
constexpr const char* kHops = "6.8 forward\n7.5 forward\n8.2 left\n9 forward\n10 pause\n11 pause\n12 forward\n";

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Stage {
    const char* name;
    std::string content;
    const char* scene;
    std::vector<std::string> settings; // run settings the replay must bring back by itself
};

TEST(Replay, AHeadlessReplayDumpsByteForByteWhatTheRecordedRunDumped) {
    const std::vector<Stage> stages = {
        {"frog", kFrogContent, "FrogStage", {}},
        {"play", kPlayContent, "PlayStage", {}},
        {"play, offline, no ads, iOS", kPlayContent, "PlayStage",
         {"--services", "offline", "--ads", "no-fill", "--platform", "iOS"}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        TempDir dir;
        dir.write("hops.txt", kHops);
        std::vector<std::string> args = {"--headless", "--content", stage.content, "--scene", stage.scene, "--seed", "11",
                                         "--seconds", "14", "--input", dir.file("hops.txt"), "--data-dir",
                                         dir.file("data"), "--record", dir.file("run.replay"), "--dump-at", "9",
                                         "--dump-state", dir.file("recorded.json")};
        args.insert(args.end(), stage.settings.begin(), stage.settings.end());
        const auto recorded = runGame(args);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
        const auto replayed = runGame({"--headless", "--content", stage.content, "--replay", dir.file("run.replay"),
                                       "--dump-at", "9", "--dump-state", dir.file("replayed.json")});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
        const std::string dump = slurp(dir.file("recorded.json"));
        ASSERT_NE(dump.find("\"frame\":1400"), std::string::npos) << "the run lasted its 14 s";
        EXPECT_EQ(slurp(dir.file("replayed.json")), dump);
    }
}

// A player's windowed run has frames of measured length; the replay keeps them, so a headless
// replay reaches the same game state (the log differs only in what the window and the sound
// device said about themselves).
TEST(Replay, AWindowedRunReplaysHeadlessToTheSameState) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    TempDir dir;
    // A windowed run lasts what it says in real time, so this one stops soon after the frog's
    // first hops.
    dir.write("hops.txt", "6.8 forward\n7.3 left\n");
    const auto recorded = runGame({"--content", kFrogContent, "--scene", "FrogStage", "--seconds", "7.8", "--input",
                                   dir.file("hops.txt"), "--data-dir", dir.file("data"), "--record",
                                   dir.file("run.replay"), "--dump-state", dir.file("recorded.json")});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const auto replayed = runGame({"--headless", "--content", kFrogContent, "--replay", dir.file("run.replay"),
                                   "--dump-state", dir.file("replayed.json")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    auto a = nlohmann::json::parse(slurp(dir.file("recorded.json")));
    auto b = nlohmann::json::parse(slurp(dir.file("replayed.json")));
    EXPECT_NE(a["player"][2], 0.0) << "the frog hopped left";
    a.erase("log");
    b.erase("log");
    EXPECT_EQ(a, b);
}

TEST(Replay, AReplayThatCannotBeTrustedIsRefusedWithOneLine) {
    TempDir dir;
    const auto recorded = runGame({"--headless", "--content", kFrogContent, "--scene", "FrogStage", "--frames", "5",
                                   "--data-dir", dir.file("data"), "--record", dir.file("good.replay")});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string good = slurp(dir.file("good.replay"));
    dir.write("other-content.replay", std::string(good).replace(good.find("content ") + 8, 4, "0000"));
    dir.write("not-a-replay.replay", "0.5 forward\n");
    dir.write("skips-a-frame.replay", good + "frame 9 0x1p-7\n");
    dir.write("ends-inside-a-frame.replay", good + "action 5 forward\n");
    dir.write("bad-event.replay", good + "event 5 jump 0 0 0 0 0 0 0 0 0\nframe 5 0x1p-7\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--replay", dir.file("other-content.replay")}, "was recorded on other content"},
        {{"--replay", dir.file("not-a-replay.replay")}, "not-a-replay.replay:1: not a marshwick replay"},
        {{"--replay", dir.file("skips-a-frame.replay")}, "names frame 9, but the next frame is 5"},
        {{"--replay", dir.file("ends-inside-a-frame.replay")}, "ends inside a frame"},
        {{"--replay", dir.file("bad-event.replay")}, "unknown event type 'jump'"},
        {{"--replay", dir.path()}, "--replay"},
        // A replay brings its own seed and input, and never plays in the player's save folder.
        {{"--replay", dir.file("good.replay"), "--seed", "3"}, "excludes"},
        {{"--replay", dir.file("good.replay"), "--data-dir", dir.file("data")}, "excludes"},
        {{"--scene", "FrogStage", "--frames", "2", "--data-dir", dir.file("data"), "--record", "/dev/full"},
         "cannot write the replay to '/dev/full'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--content", kFrogContent};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = runGame(args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // One line says what is wrong; a stage that ran first may have logged its own lines.
        int refusals = 0;
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);) refusals += line.find(c.says) != std::string::npos;
        EXPECT_EQ(refusals, 1) << run.err;
    }
}

} // namespace
