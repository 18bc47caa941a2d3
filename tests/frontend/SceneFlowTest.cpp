// The scene flow: start-up, tutorial, title, scene buttons, the hand choice, the selection
// sound, store links and quit.
#include <gtest/gtest.h>

#include "FrontKit.h"
#include "frontend/CtrlTutScrnMang.h"
#include "frontend/HandSlecMgr.h"
#include "frontend/LeaveApp.h"
#include "frontend/RateButton.h"
#include "frontend/ScreenMang.h"
#include "frontend/ScrnNv.h"
#include "frontend/UIbtnSlecSFX.h"
#include "platform/app/Platform.h"
#include "platform/storage/Preferences.h"

using fronttest::Front;

namespace {

// Puts a start-up screen in the world with a two-second wait and "Next" as the scene to go to once
// the tutorial has been seen. Preferences that should steer the choice are set before this call.
game::ScreenMang& startUp(Front& f) {
    return f.add<game::ScreenMang>("ScreenMang", [](game::ScreenMang& s, mw::SceneObject&) {
        s.time = 2;
        s.sceneString = "Next";
    });
}

TEST(SceneFlow, AFirstRunShowsTheTutorialThenTheTitle) {
    Front f;
    f.world.time().targetFrameRate = 100;
    startUp(f);
    f.frames(1);
    EXPECT_EQ(f.world.time().targetFrameRate, 60);
    f.runFor(1.9);
    // Just short of two seconds the flag still reads 0, so it is written when the wait ends and
    // not when the screen starts.
    EXPECT_EQ(mw::prefs(f.world).getInt("PlyrSawTutScrn"), 0);
    f.runFor(0.15);
    EXPECT_EQ(f.world.sceneName(), "InitCtrlTutScrn");
    EXPECT_EQ(mw::prefs(f.world).getInt("PlyrSawTutScrn"), 1);
    // The volume still reads 0 here, which shows that the 0.5 checked further down comes from the
    // tutorial and not from start-up.
    EXPECT_EQ(mw::prefs(f.world).getFloat("MusVol"), 0.0f);

    mw::prefs(f.world).setFloat("MusVol", 0.9f); // whatever the sliders stored, the tutorial resets
    f.add<game::CtrlTutScrnMang>("Tutorial");
    f.frames(1);
    EXPECT_EQ(mw::prefs(f.world).getFloat("MusVol"), 0.5f);
    EXPECT_EQ(mw::prefs(f.world).getFloat("SFXVol"), 0.5f);
    // One frame plus 7.9 s stays short of the tutorial's eight seconds, and the next 0.15 s
    // crosses them. Until then the scene name is the one start-up loaded.
    f.runFor(7.9);
    EXPECT_EQ(f.world.sceneName(), "InitCtrlTutScrn");
    f.runFor(0.15);
    EXPECT_EQ(f.world.sceneName(), "TitScrn");
}

TEST(SceneFlow, LaterRunsGoStraightToTheNamedScene) {
    // The flag counts as seen for 2 and -1 as well as for 1.
    for (int seen : {1, 2, -1}) {
        Front f;
        mw::prefs(f.world).setInt("PlyrSawTutScrn", seen);
        // A volume other than the tutorial's 0.5, so a reset on this path would show.
        mw::prefs(f.world).setFloat("MusVol", 0.2f);
        startUp(f);
        f.runFor(2.05);
        EXPECT_EQ(f.world.sceneName(), "Next") << seen;
        EXPECT_EQ(mw::prefs(f.world).getFloat("MusVol"), 0.2f);
    }
}

game::ScrnNv& sceneButton(Front& f, const std::string& target, bool topHopper) {
    return f.add<game::ScrnNv>("Btn_Next", [&](game::ScrnNv& b, mw::SceneObject& o) {
        b.sceName = target;
        b.SFX_PressedButton = {"Beep"};
        b.isTpHopper = topHopper;
        // The three axes differ, so a press that restored a uniform scale or mixed up the axes
        // would fail the size checks.
        o.setLocalScale({2, 4, 3});
    });
}

TEST(SceneButtons, APressResumesTimeAndLoadsAfterThreeQuartersOfASecond) {
    Front f;
    game::ScrnNv& button = sceneButton(f, "Next", false);
    f.frames(1);
    // The press must set the time scale back to 1 at once: it is checked before another frame
    // runs.
    f.world.time().timeScale = 0;
    button.ldScen();
    EXPECT_EQ(f.world.time().timeScale, 1);
    EXPECT_EQ(f.beeps(), 1);
    f.runFor(0.7);
    EXPECT_EQ(f.world.sceneName(), "");
    f.runFor(0.07);
    EXPECT_EQ(f.world.sceneName(), "Next");
}

TEST(SceneButtons, AnEmptyNameLoadsNothingButStillPressesAndSounds) {
    Front f;
    game::ScrnNv& button = sceneButton(f, "", false);
    f.frames(1);
    // Starting from half speed shows that the press sets the scale to exactly 1, not just that it
    // lifts a full pause.
    f.world.time().timeScale = 0.5;
    button.ldScen();
    f.runFor(1);
    EXPECT_EQ(f.world.sceneName(), "");
    EXPECT_EQ(f.world.time().timeScale, 1);
    EXPECT_EQ(f.beeps(), 1);
}

// A press squashes the button and brings it back to its own size, press after press: to where
// the press began, or with isTpHopper to the scene's rest scale, undoing a cursor's enlargement.
TEST(SceneButtons, ThePressAnimationsComeBackToTheButtonsOwnSize) {
    struct Case {
        bool topHopper;
        mw::Vec3 atPress;
        mw::Vec3 afterThree;
    };
    // 2.4 and 4.8 are 2 and 4 enlarged by 1.2. Only the last case ends at a different size than it
    // was pressed at: with isTpHopper set it returns from 2.4 to 2.
    for (const Case& c : {Case{false, {2, 4, 3}, {2, 4, 3}}, Case{false, {2.4f, 4.8f, 3}, {2.4f, 4.8f, 3}},
                          Case{true, {2, 4, 3}, {2, 4, 3}}, Case{true, {2.4f, 4.8f, 3}, {2, 4, 3}}}) {
        SCOPED_TRACE(::testing::Message() << "top hopper " << c.topHopper << ", pressed at " << c.atPress.x);
        Front f;
        game::ScrnNv& button = sceneButton(f, "", c.topHopper);
        // This frame runs while the scale is still {2, 4, 3}, so the button can take that as its
        // rest scale before the enlargement below.
        f.frames(1);
        button.object().setLocalScale(c.atPress); // as the cursor leaves a selected button
        // Repeated presses would add up any small error in the size each one returns to. The empty
        // scene name keeps them from loading anything.
        for (int press = 0; press < 3; ++press) {
            button.ldScen();
            f.runFor(0.1);
            EXPECT_LT(button.object().localScale().x, 0.9f * c.atPress.x) << "squashed";
            f.runFor(0.4);
        }
        const mw::Vec3 s = button.object().localScale();
        EXPECT_NEAR(s.x, c.afterThree.x, 1e-5);
        EXPECT_NEAR(s.y, c.afterThree.y, 1e-5);
        EXPECT_EQ(s.z, 3);
    }
}

TEST(HandChoice, StoresTheLayoutAndLeavesForTheTitleUnlessInSettings) {
    for (bool settings : {false, true}) {
        Front f;
        auto& hands = f.add<game::HandSlecMgr>("Hands", [&](game::HandSlecMgr& h, mw::SceneObject&) { h.isSetScrn = settings; });
        f.frames(1);
        hands.SlecLH();
        EXPECT_EQ(mw::prefs(f.world).getInt("PlyrLH"), 1);
        f.runFor(0.95);
        EXPECT_EQ(f.world.sceneName(), "");
        f.runFor(0.1);
        EXPECT_EQ(f.world.sceneName(), settings ? "" : "TitScrn") << settings;
        if (settings) {
            // The left hand's 1 is already stored, so reading 0 proves that this call wrote it.
            // Outside settings the choice has already led to the title.
            hands.SlecRH();
            EXPECT_EQ(mw::prefs(f.world).getInt("PlyrLH"), 0);
        }
    }
}

TEST(SelectionSound, SilentInTheFirstSecondAfterLaunch) {
    Front f;
    auto& sound = f.add<game::UIbtnSlecSFX>("Btn", [](game::UIbtnSlecSFX& s, mw::SceneObject&) { s.SFX_BtnSlec = {"Beep"}; });
    f.runFor(0.98);
    sound.plySFX();
    // The early call is dropped, not put off: after the second call the total is still one beep.
    EXPECT_EQ(f.beeps(), 0);
    f.frames(2);
    sound.plySFX();
    EXPECT_EQ(f.beeps(), 1);
}

// Counts the log lines that equal the whole message, so a longer address that merely starts with
// this one is not counted.
int opened(const mw::LogCapture& log, const std::string& url) {
    int n = 0;
    for (const auto& l : log.lines()) n += l == "open url: " + url;
    return n;
}

TEST(StoreLinks, EachPressOpensItsPageOneSecondLater) {
    Front f;
    // This program does nothing and succeeds, so no browser starts. The test counts the logged
    // openings instead.
    mw::Platform::of(f.world).setUrlOpener("/bin/true");
    mw::Platform::of(f.world).setStoreHost("store.example");
    auto& other = f.add<game::RateButton>("Btn_OtherGame", [](game::RateButton& r, mw::SceneObject&) { r.Audio_Button = {"Beep"}; });
    auto& rate = f.add<game::RatBttn>("Btn_Rate");
    f.frames(1);
    other.buttonPress();
    f.runFor(0.5);
    other.buttonPress();
    rate.buttonPress();
    EXPECT_EQ(mw::prefs(f.world).getInt("PlayCounter"), 1);
    EXPECT_EQ(f.beeps(), 2); // the rate button itself makes no sound
    const std::string otherPage = "https://store.example/store/apps/details?id=com.Wendlow.Tallowbrig";
    const std::string ownPage = "https://store.example/store/apps/details?id=com.Wendlow.Marshwick";
    // Counted from the first press, this reaches 0.95 s, then 1.05 s, then 1.55 s. The presses at
    // 0 and 0.5 s each keep their own wait, so the second neither cancels nor restarts the first.
    f.runFor(0.45);
    EXPECT_EQ(opened(f.log, otherPage), 0);
    f.runFor(0.1);
    EXPECT_EQ(opened(f.log, otherPage), 1);
    f.runFor(0.5);
    EXPECT_EQ(opened(f.log, otherPage), 2);
    EXPECT_EQ(opened(f.log, ownPage), 1);
}

TEST(Quit, AsksThePlatformToEnd) {
    Front f;
    f.add<game::LeaveApp>("Btn_Quit").leave();
    // The request is visible straight after the call, with no frame run in between.
    EXPECT_TRUE(f.world.quitRequested());
}

} // namespace
