#pragma once
// The scene's interstitial ad: it asks the ad SDK for one unit when the scene starts and shows
// it when the stage manager asks (after every second game over, and after a clear that wants
// one). Every result of the SDK is only written to the device log; none changes the game.
#include <string>

#include "game/AdShower.h"
#include "platform/core/TypeInfo.h"
#include "platform/sdk/Advertising.h"

namespace game {

class InterStitAds final : public AdShower, public mw::AdsLoadListener, public mw::AdsShowListener {
public:
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;

    static void bind(mw::Fields<InterStitAds>& f) {
        f.field("_androidAdUnitId", &InterStitAds::_androidAdUnitId)
            .field("_iOsAdUnitId", &InterStitAds::_iOsAdUnitId)
            .op("LoadAd", &InterStitAds::LoadAd)
            .op("ShowAd", &InterStitAds::ShowAd);
    }

    void awake() override;
    void start() override { LoadAd(); }

    void LoadAd();
    // Logs, asks the SDK to show the unit loaded earlier and returns at once.
    void ShowAd() override;

    void onAdLoaded(const std::string& unitId) override;
    void onAdFailedToLoad(const std::string& unitId, mw::AdsLoadError error, const std::string& message) override;
    void onShowFailure(const std::string& unitId, mw::AdsShowError error, const std::string& message) override;
    void onShowStart(const std::string& unitId) override;
    void onShowClick(const std::string& unitId) override;
    void onShowComplete(const std::string& unitId, mw::AdsShowCompletionState state) override;
};

} // namespace game
