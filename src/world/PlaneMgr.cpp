#include "world/PlaneMgr.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kPropellerTurn = 0.025;
constexpr double kRotorTurn = 1.0;
constexpr float kRollSwitch = 5;
constexpr float kRollStep = 0.05f; // degrees a frame tick, not a second
} // namespace

void PlaneMgr::start() {
    if (!iswindm) isRotingLft = true;
    if (!Propel) return;
    world().subsystem<mw::Tweens>()
        .rotateBy(*Propel, {0, 0, 1})
        .duration(iswindm ? kRotorTurn : kPropellerTurn)
        .curve(mw::Ease::Linear)
        .loop(mw::Loop::Restart);
}

void PlaneMgr::update() {
    if (iswindm) return;
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr >= kRollSwitch) {
        tmr = 0;
        isRotingLft = !isRotingLft;
    }
    // The roll angle is applied first of the three, so adding to it turns the plane about its
    // own z whatever angles the other two read.
    const mw::Vec3 e = object().eulerAngles();
    object().setEulerAngles({e.x, e.y, e.z + (isRotingLft ? kRollStep : -kRollStep)});
}

} // namespace game
