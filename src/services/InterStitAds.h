#pragma once
// The scene's interstitial ad shower. The stage manager asks it for an ad after every second
// game over and after a clear that wants one. Until an ad service is wired in, it only says so
// in the device log.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class InterStitAds final : public mw::Behaviour {
public:
    static void bind(mw::Fields<InterStitAds>& f) { f.op("ShowAd", &InterStitAds::ShowAd); }

    void ShowAd();
};

} // namespace game
