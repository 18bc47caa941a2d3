#include "world/Frg_CrCtrl.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "world/ScreenEdges.h"

namespace game {

namespace {
// One wheel turn takes 5 / |sped| seconds: |sped| / 5 turns a second.
constexpr float kWheelTurnDistance = 5;
constexpr mw::Vec3 kWheelTurn{-1, 0, 0}; // turns about the wheel's own x, both directions alike

void spin(mw::Tweens& tweens, const mw::ObjectRef& wheel, double seconds) {
    if (!wheel) return;
    tweens.rotateBy(*wheel, kWheelTurn).duration(seconds).curve(mw::Ease::Linear).loop(mw::Loop::Restart);
}
} // namespace

void Frg_CrCtrl::start() {
    rigBdy = object().getComponent<mw::RigidBody>();
    // The only drive the vehicle gets: a continuous force for one step, so it reaches
    // sped * step / mass and coasts from there.
    if (rigBdy) rigBdy->addForce({0, 0, sped});
    scrnEdges.find(*this);
    if (sped != 0) {
        auto& tweens = world().subsystem<mw::Tweens>();
        const double seconds = kWheelTurnDistance / std::abs(sped);
        spin(tweens, wheel_FR, seconds);
        spin(tweens, wheel_RR, seconds);
    }
}

void Frg_CrCtrl::update() {
    // Strictly past the edge: a vehicle standing exactly on it stays. A move destroys no edge.
    if (sped == 0) return;
    const auto [low, high] = scrnEdges.get();
    if (!low || !high) return;
    mw::SceneObject& self = object();
    if (sped < 0 && self.position().z < low->position().z) {
        const mw::Vec3 p = self.position();
        self.setPosition({p.x, p.y, high->position().z});
    }
    if (sped > 0 && self.position().z > high->position().z) {
        const mw::Vec3 p = self.position();
        self.setPosition({p.x, p.y, low->position().z});
    }
}

} // namespace game
