// The worked example of docs/scene-format.md ships as content/scenes/Example.json and runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

TEST(WorkedExample, TheGuidesSceneLoadsAndItsCarsDriveAndWrap) {
    mwtest::TempDir data;
    // 300 frames stand for the five seconds used in the sums below, which is 60 frames a second.
    const auto r = mwtest::runGame({"--headless", "--scene", "Example", "--frames", "300", "--data-dir", data.path(),
                                    "--watch", "Road/Car0", "--watch", "Road/Car1", "--watch", "Road/Van0",
                                    "--dump-state", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string last;
    // The state dump is taken from the last line, so anything printed before it is skipped.
    for (std::string line; std::getline(lines, line);) last = line;
    const auto dump = nlohmann::json::parse(last);
    ASSERT_EQ(dump["scene"], "Example") << r.out;
    EXPECT_EQ(dump["tags"]["Car"], 7) << "four cars and three vans";
    const auto z = [&dump](const char* name) { return dump["watch"][name]["position"][2].get<double>(); };
    // From -9 at 4 a second the car reaches 11, and the van goes from 8 to -4.5. The tolerance of
    // 0.05 is less than the car's travel in one frame (4 / 60, about 0.067), so a frame too many
    // or too few fails here.
    EXPECT_NEAR(z("Road/Car0"), -9 + 4 * 5.0, 0.05) << "sped 4 for five seconds";
    EXPECT_NEAR(z("Road/Van0"), 8 - 2.5 * 5.0, 0.05) << "a negative sped drives the other way";
    EXPECT_LT(z("Road/Car1"), 12) << "the quick car has passed the right edge and come round again";
}

} // namespace
