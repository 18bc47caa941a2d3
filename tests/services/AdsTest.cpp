// MyAds and InterStitAds against the local ad SDK: identifiers by platform, and every failure
// path logged while the game goes on.
#include <gtest/gtest.h>

#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalAdvertising.h"
#include "services/InterStitAds.h"
#include "services/MyAds.h"

namespace {

using game::InterStitAds;
using game::MyAds;

// The log is declared before the world, so it exists before anything in the world can write a line
// and goes only after the world is torn down. The platform name is set in the constructor, before
// any ad component can read it.
struct AdScene {
    mw::LogCapture log;
    mw::World world;
    explicit AdScene(const std::string& platform = "Linux") { mw::Platform::of(world).setPlatformName(platform); }
    MyAds& myAds() {
        // The scope holds back awake until the function returns, so MyAds already has both game
        // ids when it picks one.
        mw::World::BuildScope scope(world);
        auto& ads = world.createObject("Ads").addComponent<MyAds>();
        ads._androidGameId = "android-id";
        ads._iOsGameId = "ios-id";
        return ads;
    }
    InterStitAds& interstitial() {
        mw::World::BuildScope scope(world);
        return world.createObject("Interstitial").addComponent<InterStitAds>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
    }
    // Whole lines are compared, so a change of wording or punctuation in a message makes the count
    // 0.
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log.lines()) n += l == line;
        return n;
    }
};

TEST(Ads, IdentifiersFollowThePlatform) {
    struct Case {
        const char* platform;
        const char* gameId;
        const char* unit;
    };
    // Linux stands for each platform that is not iOS here: it gets the Android game id and the
    // Android unit.
    for (const Case& c : {Case{"iOS", "ios-id", "Interstitial_iOS"}, Case{"Android", "android-id", "Interstitial_Android"},
                          Case{"Linux", "android-id", "Interstitial_Android"}}) {
        AdScene s(c.platform);
        EXPECT_EQ(s.myAds()._gameId, c.gameId) << c.platform;
        EXPECT_EQ(s.interstitial()._adUnitId, c.unit) << c.platform;
    }
}

TEST(Ads, InitialisationCompleteIsLogged) {
    AdScene s;
    s.myAds();
    s.frames(1);
    EXPECT_EQ(s.count("Ads initialization complete."), 1);
}

TEST(Ads, AnEmptyGameIdFailsAndLoadsAndShowsStillAskAndFail) {
    AdScene s;
    {
        mw::World::BuildScope scope(s.world);
        // MyAds is added directly and not through myAds(), which leaves its game ids empty.
        s.world.createObject("Ads").addComponent<MyAds>();
    }
    InterStitAds& ads = s.interstitial();
    // The answers of the ad service arrive in later frames, so the failed initialisation and the
    // failed load are let through before the show is asked for.
    s.frames(2);
    ads.ShowAd();
    s.frames(1);
    EXPECT_EQ(s.count("Ads initialization failed: INVALID_ARGUMENT - the game id is empty"), 1);
    EXPECT_EQ(s.count("Error loading Ad Unit: Interstitial_Android - INITIALIZE_FAILED - the ad service is not initialised"), 1);
    EXPECT_EQ(s.count("Error showing Ad Unit Interstitial_Android: NOT_INITIALIZED - the ad service is not initialised"), 1);
}

TEST(Ads, AFailedLoadStillShowsAndTheRefusalIsLogged) {
    AdScene s;
    // Fill is switched off before the components exist, so that the very first load already finds
    // no ad.
    mw::LocalAdvertising::of(s.world).setFill(false);
    s.myAds();
    InterStitAds& ads = s.interstitial();
    s.frames(2);
    EXPECT_EQ(s.count("Loading Ad: Interstitial_Android"), 1);
    EXPECT_EQ(s.count("Error loading Ad Unit: Interstitial_Android - NO_FILL - no ad to fill the unit Interstitial_Android"), 1);
    // The show is asked for even though the load failed; the refusal comes from the ad service as
    // NOT_READY.
    ads.ShowAd();
    s.frames(1);
    EXPECT_EQ(s.count("Showing Ad: Interstitial_Android"), 1);
    EXPECT_EQ(s.count("Error showing Ad Unit Interstitial_Android: NOT_READY - the unit Interstitial_Android has no ad loaded"), 1);
}

TEST(Ads, ASecondShowAsksAgainWithoutANewLoad) {
    AdScene s;
    s.myAds();
    InterStitAds& ads = s.interstitial();
    s.frames(2);
    ads.ShowAd();
    s.frames(1);
    // The first ad has to be on screen at this point, or the second show would not be refused as
    // ALREADY_SHOWING.
    ASSERT_NE(s.world.find("HouseAdOverlay"), nullptr);
    ads.ShowAd();
    s.frames(1);
    EXPECT_EQ(s.count("Showing Ad: Interstitial_Android"), 2);
    // Still one load after two shows: showing an ad does not ask for the next one.
    EXPECT_EQ(s.count("Loading Ad: Interstitial_Android"), 1);
    EXPECT_EQ(s.count("Error showing Ad Unit Interstitial_Android: ALREADY_SHOWING - an ad is already showing"), 1);
}

} // namespace
