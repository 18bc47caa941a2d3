// A death: the lives count and its flash, the next frog or the end of the game, and gravity.
#include <gtest/gtest.h>

#include "PlayKit.h"
#include "frog/CmFllw.h"
#include "platform/physics/Physics.h"

using game::GameplayMang;
using playtest::StageRun;

struct DeathCase {
    const char* name;
    int livesBefore;
    int livesAfter;
    bool nextFrog;
    bool gameOver;
};

class Death : public ::testing::TestWithParam<DeathCase> {};

TEST_P(Death, TakesALifeThenBringsTheNextFrogOrEndsTheGame) {
    const DeathCase c = GetParam();
    StageRun run([&c](mw::World&) { GameplayMang::lvesCnt = c.livesBefore; });
    run.runTo(8);
    run.killFrog();

    EXPECT_EQ(GameplayMang::lvesCnt, c.livesAfter);
    EXPECT_FALSE(GameplayMang::hsDied);
    EXPECT_EQ(run.text("BottomBar/Lives").text, "X" + std::to_string(c.livesAfter));
    EXPECT_EQ(run.world.subsystem<mw::Physics>().gravity(), mw::Vec3(0, -150, 0));
    EXPECT_EQ(game::CmFllw::fndNewFrg, c.nextFrog);
    EXPECT_EQ(GameplayMang::gameIsActv, !c.gameOver);
    EXPECT_EQ(run.made("Snd_GameOver"), c.gameOver ? 1 : 0);

    // The game-over step comes 1.2 s after the game ends; it is what counts toward an ad.
    run.runFor(1.19);
    EXPECT_EQ(run.pref("AdCntr"), 0);
    run.runFor(0.01);
    EXPECT_EQ(run.pref("AdCntr"), c.gameOver ? 1 : 0);

    run.runFor(0.79);
    EXPECT_EQ(run.player(), nullptr);
    run.runFor(0.01);
    EXPECT_EQ(run.player() != nullptr, c.nextFrog);
}

INSTANTIATE_TEST_SUITE_P(Lives, Death,
                         ::testing::Values(DeathCase{"LivesLeft", 3, 2, true, false},
                                           DeathCase{"LastLife", 1, 0, false, true},
                                           // A stage entered without a run reset: its one frog
                                           // was the last, and the stage does not sit frogless.
                                           DeathCase{"AlreadyNone", 0, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Death, TheLastLifeLostInTheFrameOfTheLastGoalEndsTheGameAndClearsNothing) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 1; });
    run.manager().hwManyGols = 1;
    run.runTo(8);
    // A crocodile's bite raises the death flag itself, so both can come in one frame.
    GameplayMang::hsDied = true;
    run.fillGoal();
    EXPECT_EQ(GameplayMang::lvesCnt, 0);
    EXPECT_EQ(GameplayMang::curGoalCnt, 1);
    EXPECT_EQ(run.made("Snd_GameOver"), 1);
    EXPECT_EQ(run.pref("PlayNextStageUnlocked"), 0) << "no unlock for a stage that ended in game over";
    run.runFor(1.2);
    EXPECT_EQ(run.pref("AdCntr"), 1) << "the game-over step ran";
    run.runFor(8);
    EXPECT_EQ(run.world.sceneName(), "PlayStage") << "no next stage";
    EXPECT_EQ(run.manager().curBns, 0);
    EXPECT_EQ(run.made("Fx_Firework0"), 0);
}

TEST(DeathFlash, TheIconAndLivesTurnRedForAMomentAndThePulseSettles) {
    StageRun run([](mw::World&) { GameplayMang::lvesCnt = 3; });
    run.runTo(8);
    mw::MeshRenderer& icon = *run.at("BottomBar/LivesHead").getComponent<mw::MeshRenderer>();
    const mw::Material original = icon.material();
    run.killFrog();
    EXPECT_EQ(icon.material(), (mw::Material{"FrogHeadRed", {1, 0.18f, 0.12f, 1}, true})); // content/materials
    EXPECT_EQ(run.text("BottomBar/Lives").colour, (mw::Color{1, 0, 0, 1}));

    run.runFor(0.29);
    EXPECT_EQ(icon.material().name, "FrogHeadRed");
    run.runFor(0.01);
    EXPECT_EQ(icon.material(), original);
    EXPECT_EQ(run.text("BottomBar/Lives").colour, (mw::Color{0, 1, 0, 1}));
    run.runFor(0.1);
    const mw::Vec3 scale = run.at("BottomBar/LivesHead").localScale();
    EXPECT_NEAR(scale.x, 1.2f, 1e-5);
    EXPECT_NEAR(scale.y, 1.8f, 1e-5);
}
