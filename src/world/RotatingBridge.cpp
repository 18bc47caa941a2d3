/*
 * Start hands over one endlessly restarting linear tween, or does nothing when CenterBoom is
 * unset.
 */
#include "world/RotatingBridge.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void RotatingBridge::start() {
    if (!CenterBoom) return;
    world().subsystem<mw::Tweens>()
        .rotateBy(*CenterBoom, {rotAmnt, 0, 0})
        .duration(rotTme)
        .curve(mw::Ease::Linear)
        .loop(mw::Loop::Restart);
}

} // namespace game
