#pragma once
// All the stage manager needs of the scene's ad behaviour: to show an interstitial now. The
// services folder's InterStitAds is one; the manager holds a reference to this and no more.
#include "platform/core/Component.h"

namespace game {

class AdShower : public mw::Behaviour {
public:
    virtual void ShowAd() = 0;
};

} // namespace game
