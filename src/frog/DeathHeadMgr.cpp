/*
 * Starts the rise and the fade side by side and books the object's removal, all in start().
 */
#include "frog/DeathHeadMgr.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr mw::Vec3 kFacing{0, 180, 0};
constexpr mw::Vec3 kRise{0, 2, 0};
constexpr double kRiseSeconds = 2;
constexpr double kHeadFadeSeconds = 0.8;
constexpr double kLifetime = 2;
} // namespace

void DeathHeadMgr::start() {
    object().setEulerAngles(kFacing);
    mw::Tweens& tweens = world().subsystem<mw::Tweens>();
    tweens.moveBy(object(), kRise).duration(kRiseSeconds).curve(mw::Ease::Linear);
    if (mainHead) tweens.fadeTo(*mainHead, 0).duration(kHeadFadeSeconds).curve(mw::Ease::Linear);
    // Set to the same 2 s as the rise, so the object goes as the rise ends.
    object().destroy(kLifetime);
}

} // namespace game
