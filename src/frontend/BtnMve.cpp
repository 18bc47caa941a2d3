/*
 * Two relative moves queued once at start cancel each other out, so the button's resting place
 * never has to be stored.
 */
#include "frontend/BtnMve.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr float kShortest = 0.5f, kLongest = 1.0f;
constexpr double kReturnDelay = 0.01;
} // namespace

void BtnMve::start() {
    tme = world().random().range(kShortest, kLongest);
    auto& tweens = world().subsystem<mw::Tweens>();
    tweens.moveBy(object(), {xMve, yMve, 0}).duration(0).curve(mw::Ease::Linear);
    // Delayed by 0.01 s so that the instant jump out comes first.
    tweens.moveBy(object(), {-xMve, -yMve, 0}).duration(tme).curve(mw::Ease::Linear).delay(kReturnDelay);
}

} // namespace game
