/*
 * Keeps the state of the ad service and checks each request against it. Initialising sets
 * initialized_, a load puts its unit into loaded_, and a show takes the unit out again and hands
 * the drawing to showHouseAd. The checks in load and show run in a fixed order and the first that
 * fails is the one reported. Results raised here are queued through world_.after, so a listener is
 * not called from inside its own request.
 */
#include "platform/sdk/LocalAdvertising.h"

#include "platform/core/World.h"
#include "platform/sdk/HouseAdOverlay.h"

namespace mw {

LocalAdvertising& LocalAdvertising::of(World& world) { return world.subsystem<LocalAdvertising>(); }

Advertising& advertising(World& world) { return LocalAdvertising::of(world); }

void LocalAdvertising::initialize(const std::string& gameId, bool testMode, bool, AdsInitializationListener& listener,
                                  ObjectRef owner) {
    // The queued callback holds a bare pointer, so the listener must still exist when it runs.
    AdsInitializationListener* to = &listener;
    if (gameId.empty()) {
        world_.after(0, [to] { to->onInitializationFailed(AdsInitializationError::InvalidArgument, "the game id is empty"); }, owner);
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    world_.after(0, [to] { to->onInitializationComplete(); }, owner);
}

void LocalAdvertising::load(const std::string& unitId, AdsLoadListener& listener, ObjectRef owner) {
    AdsLoadListener* to = &listener;
    // The references fail captures are used within this call; the inner callback copies unitId,
    // error and message because it runs later.
    auto fail = [&](AdsLoadError error, std::string message) {
        world_.after(0, [to, unitId, error, message] { to->onAdFailedToLoad(unitId, error, message); }, owner);
    };
    if (!initialized_) return fail(AdsLoadError::InitializeFailed, "the ad service is not initialised");
    if (unitId.empty()) return fail(AdsLoadError::InvalidArgument, "no ad unit named");
    if (!fill_) return fail(AdsLoadError::NoFill, "no ad to fill the unit " + unitId);
    // The unit counts as loaded when the listener hears it, as with a download.
    world_.after(0, [this, to, unitId] {
        loaded_.insert(unitId);
        to->onAdLoaded(unitId);
    }, owner);
}

void LocalAdvertising::show(const std::string& unitId, AdsShowListener& listener, ObjectRef owner) {
    AdsShowListener* to = &listener;
    auto fail = [&](AdsShowError error, std::string message) {
        world_.after(0, [to, unitId, error, message] { to->onShowFailure(unitId, error, message); }, owner);
    };
    if (!initialized_) return fail(AdsShowError::NotInitialized, "the ad service is not initialised");
    if (showing_) return fail(AdsShowError::AlreadyShowing, "an ad is already showing");
    if (!isLoaded(unitId)) return fail(AdsShowError::NotReady, "the unit " + unitId + " has no ad loaded");
    // Erased only after every check has passed, so a refused show leaves the unit loaded.
    loaded_.erase(unitId);
    showing_ = showHouseAd(world_, houseAd_, testMode_, unitId, listener, owner);
}

} // namespace mw
