/*
 * Starts the fade and the move together, each with its own length: with mveTme 5, the text has
 * faded out 3 s before it stops.
 */
#include "frontend/Txt_Glide.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kTextFadeSeconds = 2;
} // namespace

void Txt_Glide::start() {
    auto& tweens = world().subsystem<mw::Tweens>();
    if (fde) tweens.fadeTo(object(), 0).duration(kTextFadeSeconds).curve(mw::Ease::Linear);
    tweens.moveBy(object(), {xMve, yMve, 0}).duration(mveTme).curve(mw::Ease::Linear);
}

} // namespace game
