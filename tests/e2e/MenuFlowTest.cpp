// A newcomer's first launch through the menus into the first stage, on the shipped scenes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

TEST(MenuFlow, AFreshLaunchGoesThroughTheTutorialAndTitleToStage1WithAFreshRun) {
    mwtest::TempDir dir;
    // The start-up scene, the controls tutorial of a first run and the title come on their own;
    // then the play button, the stage selection and its first stage.
    dir.write("input.txt", "11.5 click Menu/Btn_Play\n12.8 click Stages/Btn_Stage1\n");
    const auto run = mwtest::runGame({"--headless", "--data-dir", dir.file("data"), "--input", dir.file("input.txt"),
                                      "--seconds", "15", "--dump-state", "-", "--dump-at", "2", "--dump-at", "7",
                                      "--dump-at", "11.4", "--dump-at", "12.5", "--dump-at", "14.9"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> d;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') d.push_back(nlohmann::json::parse(line));
    ASSERT_GE(d.size(), 5u);
    EXPECT_EQ(d[0]["scene"], "StartUp");
    EXPECT_EQ(d[1]["scene"], "InitCtrlTutScrn");
    EXPECT_EQ(d[2]["scene"], "TitScrn");
    EXPECT_EQ(d[3]["scene"], "StgSlec");
    EXPECT_EQ(d[4]["scene"], "Stage1");
    EXPECT_EQ(d[4]["play"]["lvesCnt"], 4);
    EXPECT_EQ(d[4]["play"]["curScre"], 0);
}

} // namespace
