/*
 * Requests and shows one ad unit through the ad SDK, with this object as the listener for both.
 * awake() has to choose the unit id before start() calls LoadAd(), because _adUnitId is empty
 * until then. Outcomes come back through the callbacks below.
 */
#include "services/InterStitAds.h"

#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void InterStitAds::awake() {
    // Any platform name other than exactly "iOS" takes the Android unit.
    _adUnitId = mw::Platform::of(world()).platformName() == "iOS" ? _iOsAdUnitId : _androidAdUnitId;
}

void InterStitAds::LoadAd() {
    mw::logLine("Loading Ad: " + _adUnitId);
    mw::advertising(world()).load(_adUnitId, *this, object());
}

void InterStitAds::ShowAd() {
    mw::logLine("Showing Ad: " + _adUnitId);
    mw::advertising(world()).show(_adUnitId, *this, object());
}

// A loaded, started, clicked or finished ad needs nothing from the game.
void InterStitAds::onAdLoaded(const std::string&) {}
void InterStitAds::onShowStart(const std::string&) {}
void InterStitAds::onShowClick(const std::string&) {}
void InterStitAds::onShowComplete(const std::string&, mw::AdsShowCompletionState) {}

// No retry follows a failed load: another attempt needs a new LoadAd() call.
void InterStitAds::onAdFailedToLoad(const std::string& unitId, mw::AdsLoadError error, const std::string& message) {
    mw::logLine("Error loading Ad Unit: " + unitId + " - " + mw::name(error) + " - " + message);
}

void InterStitAds::onShowFailure(const std::string& unitId, mw::AdsShowError error, const std::string& message) {
    mw::logLine("Error showing Ad Unit " + unitId + ": " + mw::name(error) + " - " + message);
}

} // namespace game
