/*
 * After a random whole-second wait, one endless tween per part does all the moving, so nothing
 * ticks here.
 */
#include "world/CrocAnim.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr int kCrocStartMax = 2; // 0 or 1 s
constexpr mw::Vec3 kTailSway{2, 0, 0};
constexpr mw::Vec3 kLegSway{0.5f, 0, 0};
constexpr double kSwaySeconds = 1.5;

void sway(mw::Tweens& tweens, const mw::ObjectRef& part, const mw::Vec3& by) {
    // An unset tail or leg is passed over and the other parts still sway.
    if (!part) return;
    tweens.moveBy(*part, by).duration(kSwaySeconds).curve(mw::Ease::Linear).loop(mw::Loop::PingPong);
}
} // namespace

// The name must match the op bound in the header.
void CrocAnim::start() { schedule("StatAnim", world().random().range(0, kCrocStartMax)); }

void CrocAnim::StatAnim() {
    auto& tweens = world().subsystem<mw::Tweens>();
    sway(tweens, tal, kTailSway);
    for (const mw::ObjectRef& leg : lgs) sway(tweens, leg, kLegSway);
}

} // namespace game
