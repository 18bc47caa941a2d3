/*
 * Update counts active play time and begins a sink when the wait is over. With a body it only
 * records a glide, which fixedUpdate plays out tick by tick; without one, two tweens make the way
 * out and back.
 */
#include "world/IslandSnk.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr float kFirstSink = 2;
constexpr int kLaterSinkMin = 20, kLaterSinkMax = 23; // 20, 21 or 22 s
constexpr double kTurnPause = 0.01;

// Share of a linear way of `duration` seconds made after `seconds`; a way of no duration is
// made at once, as a tween of duration 0 is.
double madeOf(double seconds, double duration) {
    if (duration <= 0) return seconds > 0 ? 1 : 0;
    return std::clamp(seconds / duration, 0.0, 1.0);
}
} // namespace

void IslandSnk::start() {
    nxtMveTmr = kFirstSink;
    body_ = object().getComponent<mw::RigidBody>();
}

void IslandSnk::update() {
    if (!GameplayMang::gameIsActv) return;
    tmr += static_cast<float>(world().time().deltaTime);
    if (!(tmr > nxtMveTmr)) return;
    tmr = 0;
    nxtMveTmr = static_cast<float>(world().random().range(kLaterSinkMin, kLaterSinkMax));
    if (body_) {
        // The axis is stored so that a later turn of the island cannot bend a sink under way.
        glides_.push_back({0, object().rotation() * mw::Vec3(0, 0, 1)});
        return;
    }
    auto& tweens = world().subsystem<mw::Tweens>();
    tweens.moveBy(object(), {0, 0, mveZAmnt}).duration(mveTme).curve(mw::Ease::Linear);
    tweens.moveBy(object(), {0, 0, -mveZAmnt}).duration(mveTme).delay(mveTme + kTurnPause).curve(mw::Ease::Linear);
}

// With mveTme 2 and mveZAmnt -1 this gives -0.5 at 1 s, -1 at 2 s, -0.5 again at 3.01 s and 0 from
// 4.01 s on.
float IslandSnk::offsetAt(double seconds) const {
    const double out = madeOf(seconds, mveTme);
    const double back = madeOf(seconds - mveTme - kTurnPause, mveTme);
    return static_cast<float>((out - back) * mveZAmnt);
}

void IslandSnk::fixedUpdate() {
    if (glides_.empty() || !body_) return;
    const double step = world().time().fixedDeltaTime;
    const double length = 2 * static_cast<double>(mveTme) + kTurnPause;
    mw::Vec3 way{0, 0, 0};
    for (Glide& g : glides_) {
        const float from = offsetAt(g.seconds);
        g.seconds += step;
        // Only the change since the last tick is added, so overlapping sinks sum up.
        way += g.axis * (offsetAt(g.seconds) - from);
    }
    // Finished glides go after their last step is added, or the island would stop short of its
    // start.
    std::erase_if(glides_, [&](const Glide& g) { return g.seconds >= length; });
    body_->movePosition(object().position() + way);
}

} // namespace game
