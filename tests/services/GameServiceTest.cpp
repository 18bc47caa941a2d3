// GPSG, the sign-in button, the leaderboard poster and the leaderboard screen against the
// local game service.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "play/GameplayMang.h"
#include "services/GPSG.h"
#include "services/GPSGLogin.h"
#include "services/LB_ScrnMgr.h"
#include "services/LeaderboardIds.h"
#include "services/Leaderboard_Google.h"
#include "support/GameStatics.h"

namespace {

using game::GPSG;
using game::Leaderboard_Google;

// The statics are reset on both sides of a test, so neither an earlier test's values nor this
// one's leak. The destructor's body runs before the members go, so GPSG::ins is already empty when
// the world tears its objects down.
class GameService : public ::testing::Test {
protected:
    GameService() { mwtest::resetGameStatics(); }
    ~GameService() override { mwtest::resetGameStatics(); }

    // The component's fields are set by the callback inside the build scope, so awake sees them.
    // Without a callback the defaults stay.
    template <class C> C& add(const std::string& name, std::function<void(C&)> set = {}) {
        mw::World::BuildScope scope(world);
        C& c = world.createObject(name).addComponent<C>();
        if (set) set(c);
        return c;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l == line;
        return n;
    }
    // The entries come back highest score first and not in the order they were posted, which the
    // indexes in the tests below rely on.
    std::vector<mw::ScoreEntry> posted() { return services.scores().top("", 100); }

    mw::LogCapture log;
    // The order of these members matters: the log must outlive the world, and services is a
    // reference obtained from the world, so the world has to be built first.
    mw::World world;
    mw::LocalGameServices& services = mw::LocalGameServices::of(world);
};

TEST_F(GameService, OneGpsgOutlivesEveryLoadAndALaterOneRemovesItself) {
    // The builder runs at each load of the scene, so the second load makes a second GPSG beside
    // the one that survived the first.
    world.codeContent().addScene("Menu", [](mw::World& w) {
        w.createObject("Services").addComponent<GPSG>().autoLogin = true;
    });
    ASSERT_TRUE(world.loadSceneNow("Menu"));
    frames(2);
    GPSG* first = GPSG::ins.get();
    ASSERT_NE(first, nullptr);
    // Unlike loadSceneNow this only asks for the load, so frames must run before the newcomer has
    // appeared and removed itself.
    world.loadScene("Menu");
    frames(3);
    EXPECT_EQ(GPSG::ins.get(), first);
    int gpsgs = 0;
    for (auto* o : world.allObjects()) gpsgs += o->getComponent<GPSG>() != nullptr;
    EXPECT_EQ(gpsgs, 1);
    // The newcomer neither configured the client again nor signed in a second time.
    EXPECT_EQ(count("game services: active"), 1);
    EXPECT_EQ(count("Google Play Games Login success: True"), 1);
}

// With ins emptied, B registers instead of removing itself as a duplicate, yet the client is not
// activated again. The splash poster does not share that check, so its set-up brings the count of
// activations to 2.
TEST_F(GameService, GpsgConfiguresOncePerProcessButTheSplashPosterConfiguresAgain) {
    add<GPSG>("A");
    frames(1);
    GPSG::ins = {}; // as if a second one had been registered in another scene
    add<GPSG>("B");
    frames(1);
    EXPECT_EQ(count("game services: active"), 1);
    EXPECT_EQ(GPSG::platform, &services);
    add<Leaderboard_Google>("Splash", [](Leaderboard_Google& l) { l.isSplashScreen = true; });
    frames(2);
    EXPECT_EQ(count("game services: active"), 2);
    EXPECT_EQ(count("Login Sucess"), 1);
}

TEST_F(GameService, TheSplashLogsAFailedSignIn) {
    // The service goes offline before the poster is added, because a splash poster signs in by
    // itself during its first frames.
    services.setOnline(false);
    add<Leaderboard_Google>("Splash", [](Leaderboard_Google& l) { l.isSplashScreen = true; });
    frames(2);
    EXPECT_EQ(count("Login failed"), 1);
}

TEST_F(GameService, TryToLoginBeforeAnyConfigurationShowsABlankPlatform) {
    add<GPSG>("Services"); // created, but its set-up has not run yet
    // No frame has run since the component was added, so ins is registered but the client is not
    // configured. The attempt still logs its two lines at once, and its failure is reported a
    // frame later.
    GPSG::ins->TryToLogin();
    frames(1);
    const auto lines = log.lines();
    // This guards the indexed reads that follow, since a shorter log would be read out of range.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Trying to login");
    EXPECT_EQ(lines[1], "platform: ");
    EXPECT_EQ(count("Google Play Games Login success: False"), 1);

    frames(1); // the set-up configures the client
    GPSG::ins->TryToLogin();
    frames(1);
    EXPECT_EQ(count("platform: local game services (signed out)"), 1);
    EXPECT_EQ(count("Google Play Games Login success: True"), 1);
}

// Of the four scores, 0 and -5 are dropped and 1 and 5000000000 are sent. The last does not fit in
// 32 bits, so it also shows that the score stays a long long all the way to the service.
TEST_F(GameService, PostScoreToLeaderboardIgnoresScoresBelowOne) {
    add<GPSG>("Services", [](GPSG& g) { g.autoLogin = true; });
    frames(2);
    for (long long score : {0LL, -5LL, 1LL, 5000000000LL}) GPSG::ins->PostScoreToLeaderboard(score);
    frames(1);
    const auto scores = posted();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].score, 5000000000LL);
    EXPECT_EQ(scores[1].score, 1);
    EXPECT_EQ(scores[0].leaderboard, game::leaderboard_top_hoppers_ranking);
    EXPECT_EQ(count("Score posted to leaderboard status: True"), 2);
}

TEST_F(GameService, ThePosterSendsTheScoreOfItsMomentAndZeroToo) {
    add<GPSG>("Services", [](GPSG& g) { g.autoLogin = true; });
    add<Leaderboard_Google>("Poster");
    // Two frames let the automatic sign-in finish; a request made before that would be dropped.
    frames(2);
    for (int score : {0, 150, 300}) {
        game::GameplayMang::curScre = score;
        // The flag is a one-shot request: the poster clears it in the next frame and sends the
        // score as it stands then. Three passes give three entries, 0 among them, where GPSG's own
        // method would have refused the 0.
        Leaderboard_Google::postScore = true;
        frames(1);
        EXPECT_FALSE(Leaderboard_Google::postScore);
    }
    frames(1);
    const auto scores = posted();
    ASSERT_EQ(scores.size(), 3u);
    // With the highest first, 300 and 150 take places 0 and 1, which leaves the zero at 2.
    EXPECT_EQ(scores[2].score, 0);
    EXPECT_EQ(count("Score Posted Success"), 3);
}

TEST_F(GameService, ASignedOutRequestIsDroppedForGood) {
    add<Leaderboard_Google>("Poster");
    game::GameplayMang::curScre = 70;
    Leaderboard_Google::postScore = true;
    frames(1);
    // The flag is cleared although nobody is signed in, so the 70 is not kept for later. The
    // sign-in that follows posts nothing, and neither result line is logged.
    EXPECT_FALSE(Leaderboard_Google::postScore);
    add<GPSG>("Services", [](GPSG& g) { g.autoLogin = true; });
    frames(3);
    EXPECT_TRUE(services.isSignedIn());
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(count("Score Posted Success") + count("Score pOsted Failed"), 0);
}

TEST_F(GameService, AFailedPostIsLogged) {
    add<GPSG>("Services", [](GPSG& g) { g.autoLogin = true; });
    add<Leaderboard_Google>("Poster");
    frames(2);
    // The connection is cut only after the sign-in, so the request is really sent and fails at the
    // service instead of being dropped for want of a player.
    services.setOnline(false);
    Leaderboard_Google::postScore = true;
    frames(2);
    EXPECT_EQ(count("Score pOsted Failed"), 1);
}

TEST_F(GameService, ScreensOpenOnlyForASignedInPlayerThroughGpsg) {
    add<GPSG>("Services");
    frames(1);
    GPSG::ins->ShowLeaderBoard();
    GPSG::ins->ShowAchievements();
    // Both calls log the same text, so the achievements refusal also counts as a leaderboard line
    // and the sum is 2.
    EXPECT_EQ(count("Leaderboard not available"), 2);
    EXPECT_EQ(world.find("LeaderboardOverlay"), nullptr);
    GPSG::ins->TryToLogin();
    frames(1);
    GPSG::ins->ShowAchievements();
    EXPECT_NE(world.find("AchievementsOverlay"), nullptr);
}

TEST_F(GameService, OnShowLeaderBoardDoesNotAskForSignIn) {
    // No GPSG exists and nobody has signed in, yet the overlay opens: this path lacks the check
    // that GPSG's screens make.
    add<Leaderboard_Google>("Poster").OnShowLeaderBoard();
    EXPECT_NE(world.find("LeaderboardOverlay"), nullptr);
}

TEST_F(GameService, TheSignInButtonRoutesItsClicksToGpsg) {
    mw::Button* button = nullptr;
    {
        mw::World::BuildScope scope(world);
        mw::SceneObject& o = world.createObject("Btn_SignIn");
        button = &o.addComponent<mw::Button>();
        o.addComponent<game::GPSGLogin>();
    }
    // The first click comes before any GPSG exists, so the button must cope with an empty ins: it
    // logs a line and tries no sign-in.
    button->click();
    EXPECT_EQ(count("sign-in: no game service is running, so there is nobody to sign in with"), 1);
    EXPECT_EQ(count("Trying to login"), 0);
    add<GPSG>("Services");
    frames(1);
    button->click();
    EXPECT_EQ(count("Trying to login"), 1);
    // Disabled, it takes its listener away; enabled again, one listener, not two.
    button->object().getComponent<game::GPSGLogin>()->setEnabled(false);
    button->click();
    EXPECT_EQ(count("Trying to login"), 1);
    button->object().getComponent<game::GPSGLogin>()->setEnabled(true);
    button->click();
    // Exactly 2 matters here: 3 would mean that enabling had added a second listener beside one
    // that was never removed.
    EXPECT_EQ(count("Trying to login"), 2);
}

TEST_F(GameService, TheLeaderboardScreenSelectsTheMenuButtonAfterOneSecond) {
    mw::EventSystem* events = nullptr;
    mw::SceneObject *lb = nullptr, *menu = nullptr, *bg = nullptr;
    std::vector<std::string> selected;
    {
        mw::World::BuildScope scope(world);
        mw::SceneObject& es = world.createObject("EventSystem");
        es.setTag("EventSyst");
        events = &es.addComponent<mw::EventSystem>();
        lb = &world.createObject("LB");
        lb->addComponent<mw::Button>().onSelect.addListener([&] { selected.push_back("LB"); });
        menu = &world.createObject("Bttn_Men");
        menu->addComponent<mw::Button>().onSelect.addListener([&] { selected.push_back("Menu"); });
        bg = &world.createObject("LB_BG");
        bg->setLocalScale({2, 3, 4});
        auto& m = world.createObject("LB_ScrnMgr").addComponent<game::LB_ScrnMgr>();
        m.LB = lb;
        m.LB_BG = bg;
        m.Bttn_Men = menu;
    }
    // The menu button is selected beforehand so that the screen has a selection to clear, and the
    // record is emptied so that it holds only what the screen selects itself.
    events->select(menu);
    selected.clear();
    frames(1);
    EXPECT_FALSE(events->selected());
    // With the frame before, this makes 59 frames of 1/60 s, about 0.98 s, so the wait is not
    // over. The two frames that follow pass the full second.
    frames(58);
    EXPECT_FALSE(events->selected());
    frames(2);
    EXPECT_EQ(events->selected(), mw::ObjectRef(menu));
    // LB is selected on the way and the menu button last, so the menu button is the one left
    // selected.
    EXPECT_EQ(selected, (std::vector<std::string>{"LB", "Menu"}));
    EXPECT_NEAR(bg->localScale().x, 14, 1e-3);
    EXPECT_EQ(bg->localScale().y, 3);
}

} // namespace
