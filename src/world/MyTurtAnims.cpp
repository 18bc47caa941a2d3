/*
 * One scheduled call, StartRot, sets up every swing after a random wait, and the looping tweens
 * then run on their own. Unset parts are skipped.
 */
#include "world/MyTurtAnims.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "world/WorldTurns.h"

namespace game {

namespace {
constexpr int kTurtleStartMax = 3; // 0, 1 or 2 s
constexpr float kTailYaw = -20;
constexpr double kTailSeconds = 1.25;
constexpr float kHeadPitch = -15;
constexpr double kLimbSeconds = 1.5;
// 0.08 of a turn is 28.8 degrees.
constexpr float kPaddle = 0.08f; // turns about the leg's own y

void swing(mw::TweenHandle handle, double seconds) {
    handle.duration(seconds).curve(mw::Ease::Linear).loop(mw::Loop::PingPong);
}
} // namespace

void MyTurtAnims::start() { schedule("StartRot", world().random().range(0, kTurtleStartMax)); }

void MyTurtAnims::StartRot() {
    auto& tweens = world().subsystem<mw::Tweens>();
    // Tail and head swing to a given world angle, while the legs below turn by an amount from
    // where they stand.
    if (tail) swing(rotateToWorldAngle(tweens, *tail, EulerAxis::Y, kTailYaw), kTailSeconds);
    if (head) swing(rotateToWorldAngle(tweens, *head, EulerAxis::X, kHeadPitch), kLimbSeconds);
    const std::pair<const mw::ObjectRef*, float> legs[] = {
        {&FR_Leg, kPaddle}, {&RR_Leg, -kPaddle}, {&FL_Leg, -kPaddle}, {&RL_Leg, kPaddle}};
    for (const auto& [leg, turns] : legs)
        if (*leg) swing(tweens.rotateBy(**leg, {0, turns, 0}), kLimbSeconds);
}

} // namespace game
