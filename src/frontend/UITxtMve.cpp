/*
 * Starts one relative move whose curve is fast at first and slows towards the end.
 */
#include "frontend/UITxtMve.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void UITxtMve::start() {
    world().subsystem<mw::Tweens>().moveBy(object(), {xMveBy, yMveBy, 0}).duration(mveTme).curve(mw::Ease::OutExpo);
}

} // namespace game
