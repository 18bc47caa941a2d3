// In the shipped stages a filled goal slot is taken: a frog that hops into it dies (the goal
// frog sitting there is a fence to it) and no second goal is counted.
#include <gtest/gtest.h>

#include <string>

#include "ShippedStage.h"
#include "play/GameplayMang.h"

namespace {

using e2e::ShippedStage;

class GoalSlots : public ::testing::TestWithParam<const char*> {};

// Every stage: the goal frog and the slots are the same templates, but a stage may set its
// slots out (or move them) in its own way.
TEST_P(GoalSlots, AHopIntoAFilledSlotKillsTheFrogAndCountsNoGoal) {
    ShippedStage stage(GetParam());
    game::GameplayMang::lvesCnt = 4;
    const mw::SceneObject* slot = stage.world.find("Goals/Goal0");
    ASSERT_NE(slot, nullptr);

    stage.runTo(7.0);
    stage.flyAt(*slot);
    stage.runTo(7.6);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 1);
    EXPECT_EQ(game::GameplayMang::lvesCnt, 4);

    stage.runTo(9.2); // the next frog comes 2 s after the goal
    stage.flyAt(*slot);
    stage.runTo(9.8);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 1) << "a filled slot is no second goal";
    EXPECT_EQ(game::GameplayMang::lvesCnt, 3) << "the frog died against the one sitting there";

    stage.runTo(12.0);
    stage.flyAt(*stage.world.find("Goals/Goal1"));
    stage.runTo(12.6);
    EXPECT_EQ(game::GameplayMang::curGoalCnt, 2) << "the open slot still takes a frog";
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, GoalSlots,
                         ::testing::Values("Stage1", "Stage2", "Stage3", "Stage4", "Stage5", "Stage6"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
