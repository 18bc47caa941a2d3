// The direction buttons: latches that a press sets and a launch clears, and the runner's
// direction actions that press them.
#include <gtest/gtest.h>

#include "FrogKit.h"
#include "support/GameStatics.h"
#include "game/Registration.h"
#include "platform/app/Application.h"
#include "play/GameplayMang.h"

namespace frogtest {
namespace {

using game::CtrlBttns;
using game::GameplayMang;

TEST(DirectionButtons, EachPressLatchesItsOwnFlagAndAStartClearsThemAll) {
    Yard yard;
    struct Case {
        void (CtrlBttns::*press)();
        bool* flag;
    };
    // Each row pairs a member function with the static latch it should set, so one press can be
    // checked against all four flags, including the three that must stay false.
    const Case cases[] = {{&CtrlBttns::Frwd_Prssed, &CtrlBttns::Frwd},
                          {&CtrlBttns::Bkwrd_Prssed, &CtrlBttns::Bkwrd},
                          {&CtrlBttns::Lft_Prssed, &CtrlBttns::Lft},
                          {&CtrlBttns::Rgt_Prssed, &CtrlBttns::Rgt}};
    for (const Case& c : cases) {
        // The latches are static and a press only ever sets one, so without this reset the second
        // case would still find Frwd raised by the first.
        mwtest::resetGameStatics();
        (yard.buttons().*c.press)();
        for (const Case& other : cases) EXPECT_EQ(*other.flag, other.flag == c.flag);
    }

    // Presses left over from the last scene start nothing in the next one.
    CtrlBttns::Frwd = CtrlBttns::Bkwrd = CtrlBttns::Lft = CtrlBttns::Rgt = true;
    ASSERT_TRUE(yard.world.loadSceneNow("FrogYard"));
    yard.frames(1);
    EXPECT_FALSE(CtrlBttns::Frwd || CtrlBttns::Bkwrd || CtrlBttns::Lft || CtrlBttns::Rgt);
}

TEST(DirectionButtons, APressInTheAirStartsTheNextHopInTheFirstTickAfterTheReArm) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    yard.buttons().Frwd_Prssed();
    yard.frames(1);
    const double hopStart = yard.now();
    ASSERT_EQ(GameplayMang::curScre, 1);
    yard.runFor(0.3); // launched and in the air
    // The launch has already used up the first press, so the latch set on the next line can only
    // belong to the second hop.
    ASSERT_FALSE(CtrlBttns::Frwd);
    yard.buttons().Frwd_Prssed();

    ASSERT_TRUE(yard.until([&] { return frog.cnJmp; }));
    expectFirstFrameFrom(hopStart, kCycle, yard.now());
    // In the frame that re-arms the frog the waiting press has not been taken yet, so the score is
    // still 1; one frame later the hop starts, cnJmp drops again and the score is 2.
    EXPECT_EQ(GameplayMang::curScre, 1) << "the re-arm comes after the frame's jump check";
    yard.frames(1);
    EXPECT_EQ(GameplayMang::curScre, 2);
    EXPECT_FALSE(frog.cnJmp);
}

TEST(DirectionButtons, PressesBeforeTheLaunchAreOneHop) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    yard.buttons().Frwd_Prssed();
    yard.frames(1);
    yard.runFor(0.1);
    // The first hop has begun but not launched, so its latch is still up. These presses set a flag
    // that is already true, and the launch clears it once for all three.
    yard.buttons().Frwd_Prssed();
    yard.buttons().Frwd_Prssed();
    yard.runFor(1.5);
    EXPECT_EQ(GameplayMang::curScre, 1);
    EXPECT_EQ(frog.jmpXcnt, 1);
    EXPECT_EQ(yard.count("Snd_Hop"), 1);
    EXPECT_FALSE(CtrlBttns::Frwd);
    EXPECT_NEAR(frog.object().position().x, kStartRowX - kRowSpacing, 0.5);
}

TEST(DirectionButtons, PressesWhileADeathIsPendingStayLatchedForTheNextFrog) {
    Yard yard;
    game::FrogCtrl& frog = yard.settledFrog();
    // Only the flag is raised; the frog itself is alive and re-armed. That separates the check on
    // hsDied from the one on cnJmp, which stays true throughout.
    GameplayMang::hsDied = true;
    yard.buttons().Frwd_Prssed();
    yard.buttons().Lft_Prssed();
    yard.runFor(1.0);
    EXPECT_TRUE(frog.cnJmp);
    EXPECT_TRUE(CtrlBttns::Frwd && CtrlBttns::Lft);
    EXPECT_EQ(GameplayMang::curScre, 0);
    EXPECT_EQ(yard.count("Snd_Hop"), 0);

    GameplayMang::hsDied = false;
    // The latched presses need no new input: the first frame without the flag starts a hop, and
    // two latches together still pay a single point.
    yard.frames(1);
    EXPECT_FALSE(frog.cnJmp);
    EXPECT_EQ(GameplayMang::curScre, 1);
}

TEST(DirectionButtons, TheRunnersDirectionActionsPressTheButtonsOnlyWhereAStageHasThem) {
    mw::Application app;
    game::registerGame(app);
    // The latches outlive a scene and a test, so a value left by an earlier test would spoil the
    // check below that no flag was raised.
    mwtest::resetGameStatics();
    const char* actions[] = {"forward", "back", "left", "right"};
    const auto press = [](const char* action) {
        mw::InputAction a;
        a.action = action;
        return a;
    };
    bool* flags[] = {&CtrlBttns::Frwd, &CtrlBttns::Bkwrd, &CtrlBttns::Lft, &CtrlBttns::Rgt};

    // No buttons in the scene: the menus get the keys.
    for (const char* action : actions) EXPECT_FALSE(app.actions().tryDispatch(press(action)));
    for (bool* flag : flags) EXPECT_FALSE(*flag);

    mw::FileContent content(fixtureDir());
    app.world().addContentSource(content);
    ASSERT_TRUE(app.world().loadSceneNow("FrogYard"));
    for (int i = 0; i < 4; ++i) {
        // Actions and flags are matched by index, so the two arrays must keep the same order.
        // Nothing is cleared between the rounds; each round shows only that its own flag went up.
        EXPECT_TRUE(app.actions().tryDispatch(press(actions[i]))) << actions[i];
        EXPECT_TRUE(*flags[i]) << actions[i];
    }
}

} // namespace
} // namespace frogtest
