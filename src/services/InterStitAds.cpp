#include "services/InterStitAds.h"

#include "platform/core/Log.h"

namespace game {

void InterStitAds::ShowAd() { mw::logLine("ads: no ad service is configured; no interstitial shown"); }

} // namespace game
