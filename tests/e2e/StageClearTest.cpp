// Clearing a shipped stage: its goals filled, the next stage's key is stored, the next stage
// loads with the run's lives, score and stars, and the stage selection opens its button.
#include <gtest/gtest.h>

#include "ShippedStage.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "play/GameplayMang.h"

namespace {

using game::GameplayMang;

TEST(StageClear, FillingStage1sGoalsStoresTheKeyLoadsStage2WithTheRunAndOpensItsButton) {
    e2e::ShippedStage stage("Stage1");
    GameplayMang::lvesCnt = 3;
    GameplayMang::curExLfeCnt = 5;
    stage.runTo(7.0);
    stage.flyAt(*stage.world.find("Goals/Goal0"));
    stage.runTo(9.2);
    stage.flyAt(*stage.world.find("Goals/Goal1"));
    stage.runTo(9.8);
    EXPECT_EQ(mw::prefs(stage.world).getInt("Stage2Unlck"), 1) << "stored as the stage clears";
    const int score = GameplayMang::curScre;
    EXPECT_GT(score, 0);

    stage.runTo(17.5); // the next stage loads 7.08 s after the clear
    EXPECT_EQ(stage.world.sceneName(), "Stage2");
    EXPECT_EQ(GameplayMang::lvesCnt, 3);
    EXPECT_GE(GameplayMang::curScre, score) << "the time bonus is added, nothing taken";
    EXPECT_EQ(GameplayMang::curExLfeCnt, 5);

    std::string error;
    ASSERT_TRUE(stage.world.loadSceneNow("StgSlec", &error)) << error;
    stage.runTo(stage.world.time().time + 0.5);
    const auto* open = stage.world.find("Stages/Btn_Stage2")->getComponent<mw::Button>();
    const auto* shut = stage.world.find("Stages/Btn_Stage3")->getComponent<mw::Button>();
    EXPECT_TRUE(open->interactable);
    EXPECT_FALSE(shut->interactable);
}

} // namespace
