// The bot on its fixture stage: across two lanes of traffic and two lanes of drifting logs
// into the goal slots, through the direction buttons alone.
#include <gtest/gtest.h>

#include "BotKit.h"
#include "play/GameplayMang.h"

namespace bottest {
namespace {

using game::GameplayMang;

bool lostALife() { return GameplayMang::gameIsActv && GameplayMang::lvesCnt < 4; }

TEST(BotCrossing, CrossesRoadAndRiverIntoAGoal) {
    BotYard yard;
    ASSERT_TRUE(yard.playUntil([] { return GameplayMang::curGoalCnt >= 1 || lostALife(); }, 40));
    EXPECT_EQ(GameplayMang::curGoalCnt, 1);
    EXPECT_EQ(GameplayMang::lvesCnt, 4);
}

// Every slot once: the bot keeps track of the slots it has filled and heads for an open one.
TEST(BotCrossing, FillsEverySlotOnce) {
    BotYard yard;
    ASSERT_TRUE(yard.playUntil([] { return GameplayMang::curGoalCnt >= 4; }, 110));
    yard.playUntil([] { return false; }, 0.1); // the last frog leaves at the end of its frame
    EXPECT_TRUE(GameplayMang::gol0_Complet && GameplayMang::gol1_Complet && GameplayMang::gol2_Complet &&
                GameplayMang::gol3_Complet);
    EXPECT_EQ(yard.bot.filledGoals(), std::vector<bool>(4, true));
}

// It corrects a wrong first guess of the frog's hop by watching the frog: the sideways reach
// from a sideways hop on the ground, the rhythm from a press the frog took late, the speed
// across the lanes and where a hop comes to rest from the hops forward.
TEST(BotCrossing, LearnsTheHopByWatching) {
    autoplay::HopModel farReach;
    farReach.sideStep = 3.5f;
    autoplay::HopModel quickRhythm;
    quickRhythm.cycle = 0.3;
    autoplay::HopModel slowAndLong;
    slowAndLong.hopSpeed = 4;
    slowAndLong.rowOvershoot = 0.9f;
    for (const autoplay::HopModel& guess : {farReach, quickRhythm, slowAndLong}) {
        BotYard yard;
        yard.bot = autoplay::StageBot(guess);
        yard.playUntil([] { return false; }, 40);
        EXPECT_NEAR(yard.bot.hopModel().sideStep, 1.8f, 0.2f);
        EXPECT_NEAR(yard.bot.hopModel().cycle, 0.62, 0.04);
        EXPECT_NEAR(yard.bot.hopModel().hopSpeed, 12, 0.5f);
        EXPECT_NEAR(yard.bot.hopModel().rowOvershoot, 0.3f, 0.15f);
    }
}

} // namespace
} // namespace bottest
