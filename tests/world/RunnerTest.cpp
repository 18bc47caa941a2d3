// The fixture stage with one of each hazard, in the real executable: it checks clean and runs
// two minutes headless without a line in the device log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "WorldKit.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace worldtest {
namespace {

TEST(HeadlessRun, EveryHazardRunsTwoMinutesWithoutAWarning) {
    mwtest::TempDir dir;
    const mwtest::RunResult check = mwtest::runGame({"--check-content", fixtureDir()});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    const mwtest::RunResult run =
        mwtest::runGame({"--headless", "--content", fixtureDir(), "--scene", "WorldStage", "--seconds", "120",
                         "--dump-state", "-", "--dump-at", "60", "--data-dir", dir.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    const nlohmann::json state = nlohmann::json::parse(last);
    EXPECT_EQ(state["scene"], "WorldStage");
    EXPECT_GE(state["time"]["game"].get<double>(), 119.9);
    EXPECT_TRUE(state["log"].empty()) << state["log"].dump(2);
    // Two cars and at most two planes; the river's three, the boulders that are still rolling.
    EXPECT_GE(state["tags"]["Car"].get<int>(), 3);
    EXPECT_LE(state["tags"]["Car"].get<int>(), 4);
    EXPECT_EQ(state["tags"]["RvrObj"].get<int>(), 3);
    EXPECT_GE(state["tags"]["HitRck"].get<int>(), 1);
    EXPECT_TRUE(run.err.empty()) << run.err;
}

} // namespace
} // namespace worldtest
