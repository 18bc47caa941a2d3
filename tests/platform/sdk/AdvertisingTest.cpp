// The local ad SDK: loads fill or fail with NO_FILL, a show draws the house ad with its skip and
// close, a shown ad is used up, and listeners hear back a frame later while their owner lives.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/Overlay.h"
#include "platform/ui/Button.h"

namespace {

// Writes what the three listener interfaces report into one list, in the order heard, so a test
// can check both the outcome and its order. Error codes go in by name and the free-text messages
// are left out.
struct Journal final : mw::AdsInitializationListener, mw::AdsLoadListener, mw::AdsShowListener {
    std::vector<std::string> heard;
    void onInitializationComplete() override { heard.push_back("init"); }
    void onInitializationFailed(mw::AdsInitializationError e, const std::string&) override {
        heard.push_back(std::string("init failed ") + mw::name(e));
    }
    void onAdLoaded(const std::string& unit) override { heard.push_back("loaded " + unit); }
    void onAdFailedToLoad(const std::string& unit, mw::AdsLoadError e, const std::string&) override {
        heard.push_back("load failed " + unit + " " + mw::name(e));
    }
    void onShowFailure(const std::string& unit, mw::AdsShowError e, const std::string&) override {
        heard.push_back("show failed " + unit + " " + mw::name(e));
    }
    void onShowStart(const std::string& unit) override { heard.push_back("start " + unit); }
    void onShowClick(const std::string& unit) override { heard.push_back("click " + unit); }
    void onShowComplete(const std::string& unit, mw::AdsShowCompletionState s) override {
        heard.push_back("complete " + unit + " " + mw::name(s));
    }
};

// The sdk and the owner are made from the world in their initialisers, so the world has to stay
// declared before them.
struct Ads {
    mw::World world;
    mw::LocalAdvertising& sdk = mw::LocalAdvertising::of(world);
    Journal journal;
    mw::SceneObject& owner = world.createObject("Owner");
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    // The answer comes with the next frame; stepping one here means the journal already holds it
    // when the helper returns. The same goes for loaded().
    void initialised() {
        sdk.initialize("1234", false, true, journal, owner);
        frames(1);
    }
    void loaded(const std::string& unit) {
        sdk.load(unit, journal, owner);
        frames(1);
    }
    // Gives null when the ad is not up or has no such object. It also finds buttons that are
    // present but inactive, which is how the tests see a skip that is not offered yet.
    mw::Button* button(const std::string& name) {
        mw::SceneObject* root = world.find("HouseAdOverlay");
        mw::SceneObject* o = root ? root->find(name) : nullptr;
        return o ? o->getComponent<mw::Button>() : nullptr;
    }
};

TEST(Advertising, InitialisationNeedsAGameId) {
    Ads a;
    a.sdk.initialize("", false, true, a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard, std::vector<std::string>{"init failed INVALID_ARGUMENT"});
    // The load and the show are both asked for before the frame runs, and their answers must come
    // in the order of the calls: the load's at index 1, the show's last.
    a.sdk.load("unit", a.journal, a.owner);
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "show failed unit NOT_INITIALIZED");
    EXPECT_EQ(a.journal.heard[1], "load failed unit INITIALIZE_FAILED");
}

TEST(Advertising, NoFillFailsEveryLoadAndTheShowIsRefused) {
    Ads a;
    a.sdk.setFill(false);
    a.initialised();
    a.loaded("unit");
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard, (std::vector<std::string>{"init", "load failed unit NO_FILL", "show failed unit NOT_READY"}));
    // A refused show must not leave an ad on the screen.
    EXPECT_EQ(a.world.find("HouseAdOverlay"), nullptr);
}

TEST(Advertising, TheUnitIsLoadedWhenTheListenerHearsIt) {
    Ads a;
    a.initialised();
    a.sdk.load("unit", a.journal, a.owner);
    // The unit must not count as loaded between the call and the callback, so the state and the
    // listener change together.
    EXPECT_FALSE(a.sdk.isLoaded("unit"));
    a.frames(1);
    EXPECT_TRUE(a.sdk.isLoaded("unit"));
    EXPECT_EQ(a.journal.heard.back(), "loaded unit");
}

TEST(Advertising, TheHouseAdOffersASkipThenACloseAndIsUsedUp) {
    Ads a;
    a.initialised();
    a.loaded("unit");
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "start unit");
    ASSERT_NE(a.button("Btn_AdSkip"), nullptr);
    EXPECT_FALSE(a.button("Btn_AdSkip")->object().activeSelf());
    a.world.time().timeScale = 0; // the ad counts real time
    // At 1/60 s a frame, 178 frames are about 2.97 s, and with the frame that started the ad about
    // 2.98 s. Two more reach 3 s whether or not that first frame counts, with the rounding of the
    // summed steps covered.
    a.frames(178);                // just under 3 s
    EXPECT_FALSE(a.button("Btn_AdSkip")->object().activeSelf());
    a.frames(2);
    EXPECT_TRUE(a.button("Btn_AdSkip")->object().activeSelf());
    // Now about 6 s in, the close must have taken the place of the skip.
    a.frames(180);
    EXPECT_FALSE(a.button("Btn_AdSkip")->object().activeSelf());
    EXPECT_TRUE(a.button("Btn_AdClose")->object().activeSelf());
    a.button("Btn_AdClose")->click();
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "complete unit COMPLETED");
    EXPECT_EQ(a.world.find("HouseAdOverlay"), nullptr);

    // There was no second load, so this show fails as it would for a unit that was never filled.
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "show failed unit NOT_READY");
}

TEST(Advertising, EscapeSkipsOnlyOnceTheSkipIsOffered) {
    Ads a;
    a.initialised();
    a.loaded("unit");
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(2);
    mw::Overlay* ad = mw::Overlay::top(a.world);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->dismiss()); // taken, but too early to leave
    // The second show is a probe: ALREADY_SHOWING proves that the early dismiss left the ad up.
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "show failed unit ALREADY_SHOWING");
    // With the three frames before, this makes 183, or 3.05 s: past the point where the skip
    // appears but well short of the close at 6 s, so leaving now counts as SKIPPED and not
    // COMPLETED.
    a.frames(180);
    EXPECT_TRUE(mw::Overlay::top(a.world)->dismiss());
    a.frames(1);
    EXPECT_EQ(a.journal.heard.back(), "complete unit SKIPPED");
}

TEST(Advertising, AClickOnTheAdIsReported) {
    Ads a;
    a.initialised();
    a.loaded("unit");
    a.sdk.show("unit", a.journal, a.owner);
    a.frames(1);
    a.world.find("HouseAdOverlay/Card")->getComponent<mw::Button>()->click();
    a.frames(1);
    // The click being the last entry also shows that it did not end the ad.
    EXPECT_EQ(a.journal.heard.back(), "click unit");
}

TEST(Advertising, ResultsForAGoneOwnerAreDropped) {
    Ads a;
    a.initialised();
    // The reference is taken while the owner still exists, because a.owner must not be used once
    // the object is destroyed. The journal itself stays alive, so its silence can come only from
    // the missing owner.
    mw::ObjectRef owner = a.owner;
    a.owner.destroy();
    a.frames(1);
    a.sdk.load("unit", a.journal, owner);
    // One frame more than an answer needs, so that a late one would be heard too.
    a.frames(2);
    EXPECT_EQ(a.journal.heard, std::vector<std::string>{"init"});
}

} // namespace
