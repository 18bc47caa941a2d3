/*
 * Starts one endless tween at start-up and leaves all the movement to it.
 */
#include "play/GoalMve.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr mw::Vec3 kGlide{0, 0, 12};
// One leg only; the ping-pong return makes the round trip 8 s.
constexpr double kGlideSeconds = 4;
} // namespace

void GoalMve::start() {
    world()
        .subsystem<mw::Tweens>()
        .moveBy(object(), kGlide)
        .duration(kGlideSeconds)
        .curve(mw::Ease::Linear)
        .loop(mw::Loop::PingPong);
}

} // namespace game
