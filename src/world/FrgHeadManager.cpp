/*
 * A timer in update starts each move and draws the next wait; short tween pairs then carry the
 * mouth and eyes out and back. The timer runs whether or not play is active.
 */
#include "world/FrgHeadManager.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr int kIntervalMin = 2, kIntervalMax = 4; // 2 or 3 s
constexpr float kGulpZ = -0.6f, kRestZ = -0.3f;
constexpr float kGlance = 0.4f;
constexpr double kMoveSeconds = 0.1;
constexpr double kBackDelay = 0.3;
// None of these tweens names a curve: they take the tween layer's default.
} // namespace

void FrgHeadManager::start() { nxtMve = static_cast<float>(world().random().range(kIntervalMin, kIntervalMax)); }

void FrgHeadManager::update() {
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr < nxtMve) return;
    tmr = 0;
    nxtMve = static_cast<float>(world().random().range(kIntervalMin, kIntervalMax));
    rndAnim = world().random().range(0, 2);
    gulp();
    // Both eyes get the same sign, so they look the same way.
    const float aside = rndAnim == 0 ? kGlance : -kGlance;
    glance(eye_L, aside);
    glance(eye_R, aside);
}

void FrgHeadManager::gulp() const {
    if (!mth_Inner) return;
    auto& tweens = world().subsystem<mw::Tweens>();
    tweens.scaleTo(*mth_Inner, {0, 0, kGulpZ}, mw::Axis::Z).duration(kMoveSeconds);
    // The target is a fixed scale, so repeated gulps cannot add up to a drift.
    tweens.scaleTo(*mth_Inner, {0, 0, kRestZ}, mw::Axis::Z).duration(kMoveSeconds).delay(kBackDelay);
}

void FrgHeadManager::glance(const mw::ObjectRef& eye, float aside) const {
    if (!eye) return;
    auto& tweens = world().subsystem<mw::Tweens>();
    tweens.moveBy(*eye, {0, 0, aside}).duration(kMoveSeconds);
    // The opposite step cancels the first, +0.4 then -0.4, and ends at 0.4 s, well before the
    // shortest 2 s wait is over.
    tweens.moveBy(*eye, {0, 0, -aside}).duration(kMoveSeconds).delay(kBackDelay);
}

} // namespace game
