/*
 * Picks the game id for the platform, starts the ad SDK with it and logs the outcome through the
 * listener callbacks.
 */
#include "services/MyAds.h"

#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr bool kTestMode = false;
} // namespace

void MyAds::InitializeAds() {
    const bool onIos = mw::Platform::of(world()).platformName() == "iOS";
    _gameId = onIos ? _iOsGameId : _androidGameId;
    // Passing *this makes this component the listener, so the result arrives in one of the two
    // callbacks below.
    mw::advertising(world()).initialize(_gameId, kTestMode, _enablePerPlacementMode, *this, object());
}

void MyAds::onInitializationComplete() { mw::logLine("Ads initialization complete."); }

void MyAds::onInitializationFailed(mw::AdsInitializationError error, const std::string& message) {
    mw::logLine(std::string("Ads initialization failed: ") + mw::name(error) + " - " + message);
}

} // namespace game
