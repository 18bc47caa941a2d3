// Gift boxes, road pick-up spots, the star burst, and the goal figures.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayKit.h"
#include "play/GoalFrg.h"
#include "play/PntsBns.h"
#include "play/Road_BnsSlec.h"

using game::GameplayMang;
using game::PntsBns;
using playtest::StageRun;

namespace {
PntsBns& boxes(StageRun& run) { return *run.at("GiftBoxes").getComponent<PntsBns>(); }

int boxIndex(StageRun& run) {
    PntsBns& b = boxes(run);
    for (std::size_t i = 0; i < b.gftBxes.size(); ++i)
        if (b.gftBxes[i] == b.curGftBox) return static_cast<int>(i);
    return -1;
}

// Brings the next change of the gift boxes in one frame.
void nextBoxChange(StageRun& run) {
    boxes(run).tmr = 14.995f;
    run.frames(1);
}
} // namespace

TEST(GiftBoxes, ComeAndGoEveryFifteenSecondsOfActivePlay) {
    StageRun run;
    EXPECT_EQ(run.at("GiftBoxes").getComponent<PntsBns>()->gftBxes.size(), 4u);
    // Counted from the first frog at 6.6 s, not from the stage start.
    run.runTo(21.5);
    EXPECT_FALSE(boxes(run).bxIsActv);
    run.runTo(21.7);
    ASSERT_TRUE(boxes(run).bxIsActv);
    const int shown = boxIndex(run);
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(run.at("GiftBoxes/Box" + std::to_string(shown)).activeSelf());
    EXPECT_EQ(run.made("Fx_GiftTaken"), 1);

    // The frog collected it: hidden, but it still goes with its puff where it stood.
    const mw::Vec3 stood = run.at("GiftBoxes/Box" + std::to_string(shown)).position();
    run.at("GiftBoxes/Box" + std::to_string(shown)).setActive(false);
    run.runTo(36.5);
    EXPECT_TRUE(boxes(run).bxIsActv);
    run.runTo(36.7);
    EXPECT_FALSE(boxes(run).bxIsActv);
    EXPECT_EQ(run.made("Fx_GiftTaken"), 2);
    EXPECT_TRUE(run.anyAt("Fx_GiftTaken", stood));
    EXPECT_EQ(run.made("Snd_GiftGone"), 1);
    EXPECT_FALSE(boxes(run).curGftBox);

    // After the game is over the timer stands still.
    GameplayMang::gameIsActv = false;
    const float held = boxes(run).tmr;
    run.runFor(20);
    EXPECT_FLOAT_EQ(boxes(run).tmr, held);
    EXPECT_FALSE(boxes(run).bxIsActv);
}

TEST(GiftBoxes, ThePauseHoldsTheTimer) {
    StageRun run;
    run.runTo(7.1);
    run.manager().Psed_Mob();
    run.runFor(0.6);
    const float held = boxes(run).tmr;
    run.frames(200);
    EXPECT_FLOAT_EQ(boxes(run).tmr, held);
}

TEST(GiftBoxes, NeverStandBeforeAFilledSlot) {
    StageRun run;
    run.runTo(7);
    GameplayMang::gol0_Complet = GameplayMang::gol2_Complet = true;
    bool sawBox[4] = {};
    for (int round = 0; round < 40; ++round) {
        nextBoxChange(run);
        ASSERT_TRUE(boxes(run).bxIsActv);
        const int shown = boxIndex(run);
        ASSERT_TRUE(shown == 1 || shown == 3) << shown;
        EXPECT_EQ(boxes(run).rndBoxSlec, shown);
        sawBox[shown] = true;
        nextBoxChange(run);
        ASSERT_FALSE(boxes(run).bxIsActv);
    }
    EXPECT_TRUE(sawBox[1] && sawBox[3]);
}

TEST(GiftBoxes, AFrameThatPassesFifteenSecondsRestartsTheTimerAtZero) {
    StageRun run;
    run.runTo(7);
    boxes(run).tmr = 14.99f;
    run.world.frame(0.04);
    EXPECT_TRUE(boxes(run).bxIsActv);
    EXPECT_EQ(boxes(run).tmr, 0);
}

TEST(GiftBoxes, WithEverySlotFilledNoBoxComesOutAndTheTimerRestarts) {
    StageRun run;
    run.runTo(7);
    GameplayMang::gol0_Complet = GameplayMang::gol1_Complet = true;
    GameplayMang::gol2_Complet = GameplayMang::gol3_Complet = true;
    nextBoxChange(run);
    EXPECT_FALSE(boxes(run).bxIsActv);
    EXPECT_EQ(boxes(run).tmr, 0);
    EXPECT_EQ(run.made("Fx_GiftTaken"), 0);
    // A slot that opens again (a new stage does that) gets its box on the next round.
    GameplayMang::gol2_Complet = false;
    nextBoxChange(run);
    EXPECT_EQ(boxIndex(run), 2);
}

TEST(RoadPickUps, AStarTwoTimesInThreeAndTheChoiceIsKept) {
    constexpr int kSpots = 600;
    mw::World world;
    std::vector<game::Road_BnsSlec*> spots;
    {
        mw::World::BuildScope scope(world);
        for (int i = 0; i < kSpots; ++i) {
            mw::SceneObject& spot = world.createObject("Spot" + std::to_string(i));
            auto& pick = spot.addComponent<game::Road_BnsSlec>();
            pick.str = world.createObject("Star", &spot);
            pick.tme = world.createObject("Time", &spot);
            spots.push_back(&pick);
        }
    }
    world.frame(playtest::kFrame);
    int stars = 0;
    for (auto* pick : spots) {
        EXPECT_NE(pick->str->activeSelf(), pick->tme->activeSelf()); // one of the two, never both
        stars += pick->str->activeSelf();
    }
    EXPECT_NEAR(stars, kSpots * 2 / 3, 40);

    // The road hides and shows its spots; the choice stays.
    std::vector<bool> before;
    for (auto* pick : spots) before.push_back(pick->str->activeSelf());
    for (auto* pick : spots) pick->object().setActive(false);
    world.frame(playtest::kFrame);
    for (auto* pick : spots) pick->object().setActive(true);
    world.frame(playtest::kFrame);
    for (std::size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(spots[i]->str->activeSelf(), before[i]);
}

TEST(StarBurst, FourCopiesFlyOutFadeAndAreGoneAfterASecondAndAHalf) {
    StageRun run;
    const mw::Vec3 at{-10, 1, 2};
    run.world.instantiate({"Fx_StarTaken"}, at, mw::Quat(1, 0, 0, 0));
    run.frames(1); // the burst starts
    EXPECT_EQ(run.count("Fx_StarCopy"), 4);
    EXPECT_EQ(run.count("Fx_StarFlash"), 1);

    run.runFor(1.0);
    // Turned to face the camera, the copies' own x runs along the lane (world z).
    const mw::Vec3 ends[] = {at + mw::Vec3(0, 4, 0), at + mw::Vec3(0, -4, 0), at + mw::Vec3(0, 0, -4),
                             at + mw::Vec3(0, 0, 4)};
    for (const mw::Vec3& end : ends) {
        bool found = false;
        for (mw::SceneObject* o : run.world.allObjects())
            if (o->name() == "Fx_StarCopy" && glm::length(o->position() - end) < 1e-3f) {
                found = true;
                // The copy's look is on its points.
                EXPECT_FLOAT_EQ(o->find("Point1")->getComponent<mw::MeshRenderer>()->colour.a, 0);
            }
        EXPECT_TRUE(found) << end.x << " " << end.y << " " << end.z;
    }
    EXPECT_EQ(run.count("Fx_StarFlash"), 0);

    run.runFor(0.49);
    EXPECT_EQ(run.count("Fx_StarCopy"), 4);
    run.runFor(0.01);
    EXPECT_EQ(run.count("Fx_StarCopy"), 0);
    EXPECT_EQ(run.count("Fx_StarTaken"), 0);
}

struct GoalFrogCase {
    int goalsBefore;
    bool spins;
};

class GoalFrog : public ::testing::TestWithParam<GoalFrogCase> {};

TEST_P(GoalFrog, OnlyTheFirstTwoGoalsSpinIn) {
    const GoalFrogCase c = GetParam();
    StageRun run;
    GameplayMang::curGoalCnt = c.goalsBefore;
    mw::SceneObject& figure = *run.world.instantiate({"GoalFrog"});
    run.frames(1);
    run.runFor(0.75);
    const float midway = figure.eulerAngles().y;
    run.runFor(1);
    // 4.5 turns end half a turn round.
    EXPECT_NEAR(figure.eulerAngles().y, c.spins ? 180 : 0, 0.01);
    EXPECT_EQ(midway != 0, c.spins);
}

INSTANTIATE_TEST_SUITE_P(Counts, GoalFrog,
                         ::testing::Values(GoalFrogCase{0, true}, GoalFrogCase{1, true}, GoalFrogCase{2, false},
                                           GoalFrogCase{3, false}));

TEST(GlidingGoal, GoesTwelveUnitsAndIsBackEveryEightSeconds) {
    StageRun run;
    mw::SceneObject& goal = run.at("GlidingGoal");
    // A tween starts moving on the frame after it is made: allow that frame's 0.03 units.
    run.runFor(4);
    EXPECT_NEAR(goal.position().z, -6 + 12, 0.031);
    run.runFor(4);
    EXPECT_NEAR(goal.position().z, -6, 0.031);
    EXPECT_NEAR(goal.position().x, -40, 1e-4);
}
