#pragma once
// Starts the advertising SDK when it is created, with the game identifier of the platform the
// game runs on (the iOS one on iOS, the Android one everywhere else).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/sdk/Advertising.h"

namespace game {

class MyAds final : public mw::Behaviour, public mw::AdsInitializationListener {
public:
    std::string _androidGameId;
    std::string _iOsGameId;
    bool _enablePerPlacementMode = true;
    std::string _gameId;

    static void bind(mw::Fields<MyAds>& f) {
        f.field("_androidGameId", &MyAds::_androidGameId)
            .field("_iOsGameId", &MyAds::_iOsGameId)
            .field("_enablePerPlacementMode", &MyAds::_enablePerPlacementMode)
            .op("InitializeAds", &MyAds::InitializeAds);
    }

    void awake() override { InitializeAds(); }
    void InitializeAds();

    void onInitializationComplete() override;
    void onInitializationFailed(mw::AdsInitializationError error, const std::string& message) override;
};

} // namespace game
