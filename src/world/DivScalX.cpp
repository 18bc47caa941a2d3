/*
 * Start queues a single delayed tween; Axis::X limits it to x, so the target's zeros go unused.
 */
#include "world/DivScalX.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kDelay = 1.5;
} // namespace

void DivScalX::start() {
    world().subsystem<mw::Tweens>().scaleTo(object(), {xScal, 0, 0}, mw::Axis::X).duration(tme).delay(kDelay).curve(mw::Ease::Linear);
}

} // namespace game
