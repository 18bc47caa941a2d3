#pragma once
// The shipped advertising SDK: house ads. A load fills the unit at once (it has the house
// ad), a show draws the ad over the game with a skip after a few seconds and a close at its
// end, and the listeners hear how it went. A shown ad is used up: the next show of the unit
// needs a new load. With `--ads no-fill` every load fails with NO_FILL, so the game's failure
// paths run. Every result reaches its listener at least one frame later, on the main thread.
#include <set>
#include <string>

#include "platform/core/Handles.h"
#include "platform/core/Subsystem.h"
#include "platform/sdk/Advertising.h"

namespace mw {

class World;

// What the house ad says: the game sets it to advertise its maker's other game.
struct HouseAd {
    std::string headline = "Another game from our studio";
    std::string body = "Find it on the store.";
};

class LocalAdvertising : public Subsystem, public Advertising {
public:
    static constexpr double kSkipAfter = 3; // seconds an ad shows before it can be skipped
    static constexpr double kLength = 6;    // seconds until it has played in full

    explicit LocalAdvertising(World& world) : world_(world) {}
    static LocalAdvertising& of(World& world);

    void setFill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }
    void setHouseAd(HouseAd ad) { houseAd_ = std::move(ad); }

    void initialize(const std::string& gameId, bool testMode, bool enablePerPlacementMode,
                    AdsInitializationListener& listener, ObjectRef owner) override;
    void load(const std::string& unitId, AdsLoadListener& listener, ObjectRef owner) override;
    void show(const std::string& unitId, AdsShowListener& listener, ObjectRef owner) override;

    bool initialized() const { return initialized_; }
    bool isLoaded(const std::string& unitId) const { return loaded_.count(unitId) > 0; }
    // The ad on screen, if one is.
    ObjectRef showing() const { return showing_; }

private:
    World& world_;
    HouseAd houseAd_;
    std::set<std::string> loaded_;
    ObjectRef showing_;
    bool fill_ = true;
    bool initialized_ = false;
    bool testMode_ = false;
};

} // namespace mw
