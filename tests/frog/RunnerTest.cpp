// The fixture stage in the real executable, headless: the direction actions of an input
// script hop the frog row by row, and the camera follows.
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FrogKit.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace frogtest {
namespace {

struct Sample {
    mw::Vec3 player;
    float cameraX;
    int score;
};

mw::Vec3 vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

TEST(HeadlessRun, DirectionActionsHopTheFrogRowByRowWithTheCameraBehind) {
    mwtest::TempDir dir;
    dir.write("hops.txt",
              "# forward twice, left, right, back\n"
              "8.0 forward\n9.0 forward\n10.0 left\n11.0 right\n12.0 back\n");
    const std::vector<std::string> at{"7.01", "8", "8.9", "9.9", "10.9", "11.9", "12.9"};
    std::vector<std::string> args{"--headless", "--content", fixtureDir(), "--scene", "FrogStage", "--seconds", "14",
                                  "--input", dir.file("hops.txt"), "--dump-state", "-", "--data-dir", dir.path()};
    for (const auto& t : at) args.insert(args.end(), {"--dump-at", t});
    const mwtest::RunResult run = mwtest::runGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::map<std::string, Sample> samples; // by dump time, as written on the command line
    std::istringstream lines(run.out);
    std::string line;
    std::size_t next = 0;
    nlohmann::json last;
    while (std::getline(lines, line)) {
        last = nlohmann::json::parse(line);
        if (next >= at.size() || last["player"].is_null()) continue;
        samples[at[next++]] = {vec(last["player"]), last["camera"][0].get<float>(), last["play"]["curScre"].get<int>()};
    }
    ASSERT_EQ(samples.size(), at.size());
    for (const auto& entry : last["log"]) EXPECT_EQ(entry.get<std::string>().find("nothing took"), std::string::npos) << entry;

    const auto rowOf = [](const mw::Vec3& p) { return static_cast<int>(std::lround((kStartRowX - p.x) / kRowSpacing)); };
    struct Expected {
        const char* time;
        int row;
        int score;
        bool leftOfLane; // z well below 0
    };
    const Expected expected[] = {{"7.01", 0, 0, false},    {"8", 0, 1, false},     {"8.9", 1, 1, false}, {"9.9", 2, 2, false},
                                 {"10.9", 2, 2, true},  {"11.9", 2, 2, false},  {"12.9", 1, 2, false}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.time);
        const Sample& s = samples[e.time];
        EXPECT_EQ(rowOf(s.player), e.row);
        EXPECT_EQ(s.score, e.score);
        EXPECT_EQ(s.player.z < -1, e.leftOfLane);
        EXPECT_NEAR(s.player.y, 0.4f, 0.05f) << "standing on the road";
    }
    // The stage starts on the first frame, 0.01 s after launch, and so does its 7 s pan-in.
    EXPECT_EQ(samples["7.01"].cameraX, 117) << "the pan-in ends";
    // From 7.9 s on, each sample finds the camera closer to 35 behind the frog than the last
    // hop left it, and no further forward than that point.
    for (const char* t : {"8.9", "9.9", "10.9", "11.9"}) {
        SCOPED_TRACE(t);
        const Sample& s = samples[t];
        EXPECT_GE(s.cameraX, s.player.x + 35 - 0.01f);
        EXPECT_LT(s.cameraX - (s.player.x + 35), 4);
    }
    EXPECT_NEAR(samples["11.9"].cameraX, samples["11.9"].player.x + 35, 0.05f) << "settled after the sideways hops";
    const Sample& back = samples["12.9"];
    EXPECT_LT(back.cameraX, back.player.x + 35) << "easing back after the hop back";
    EXPECT_NEAR(last["camera"][0].get<float>(), last["player"][0].get<float>() + 35, 0.5f);
}

TEST(HeadlessRun, TheFixtureContentChecksClean) {
    const mwtest::RunResult run = mwtest::runGame({"--check-content", fixtureDir()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

} // namespace
} // namespace frogtest
