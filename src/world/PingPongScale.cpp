/*
 * Start schedules startScaling under its bound name "scalePingPong", so the two strings must
 * match; one looping tween does the rest.
 */
#include "world/PingPongScale.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

void PingPongScale::start() { schedule("scalePingPong", delay); }

void PingPongScale::startScaling() {
    world().subsystem<mw::Tweens>()
        .scaleBy(object(), {xScale, yScale, 1})
        .duration(speed)
        .curve(mw::Ease::Linear)
        .loop(mw::Loop::PingPong);
}

} // namespace game
