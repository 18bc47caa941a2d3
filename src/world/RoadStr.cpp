#include "world/RoadStr.h"

#include "platform/core/World.h"

namespace game {

namespace {
constexpr int kShowOneIn = 7; // a roll of 0 shows the pick-up
// The lane positions a shown pick-up takes: -22 to 21, the maximum excluded.
constexpr int kLaneMin = -22, kLaneMax = 22;
constexpr double kReRollDelay = 1.0;
} // namespace

void RoadStr::start() {
    Setup();
    restStrs = false;
}

void RoadStr::update() {
    if (!restStrs) return;
    restStrs = false;
    schedule("Setup", kReRollDelay);
}

void RoadStr::Setup() {
    mw::Random& random = world().random();
    for (const mw::ObjectRef& pickUp : roadStrLst) {
        // An entry whose object has gone since the scene was made is passed over.
        if (!pickUp) continue;
        rndTnOn = random.range(0, kShowOneIn);
        if (rndTnOn != 0) {
            pickUp->setActive(false);
            continue;
        }
        pickUp->setActive(true);
        const mw::Vec3 p = pickUp->position();
        pickUp->setPosition({p.x, p.y, static_cast<float>(random.range(kLaneMin, kLaneMax))});
    }
}

} // namespace game
