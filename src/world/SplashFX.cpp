/*
 * Tilts the object with a zero-length tween, then spreads it and removes it on the same 0.7 s
 * clock.
 */
#include "world/SplashFX.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "world/WorldTurns.h"

namespace game {

namespace {
constexpr float kTilt = 90;
// The tween is limited to x and y, so the 0 for z is not a target.
constexpr mw::Vec3 kSplashSpread{0.65f, 0.65f, 0};
constexpr double kSplashLife = 0.7;
} // namespace

void SplashFX::start() {
    auto& tweens = world().subsystem<mw::Tweens>();
    rotateToWorldAngle(tweens, object(), EulerAxis::X, kTilt).duration(0).curve(mw::Ease::Linear);
    tweens.scaleTo(object(), kSplashSpread, mw::Axis::X | mw::Axis::Y).duration(kSplashLife).curve(mw::Ease::Linear);
    object().destroy(kSplashLife);
}

} // namespace game
