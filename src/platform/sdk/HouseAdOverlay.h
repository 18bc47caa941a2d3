#pragma once
// A house ad on screen: a card over a dark shade that catches every press. A skip is offered
// after LocalAdvertising::kSkipAfter seconds and a close once the ad has played in full
// (kLength); both count in real time, so an ad over a paused game still ends. A press on the
// card is a click on the ad. The show listener hears start, click and completion.
#include <string>

#include "platform/core/Handles.h"

namespace mw {

class World;
class AdsShowListener;
struct HouseAd;

// The ad's root object.
ObjectRef showHouseAd(World& world, const HouseAd& ad, bool testMode, const std::string& unitId,
                      AdsShowListener& listener, ObjectRef owner);

} // namespace mw
