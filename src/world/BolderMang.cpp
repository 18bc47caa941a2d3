#include "world/BolderMang.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

namespace {
constexpr float kIntervalSpread = 3;
} // namespace

void BolderMang::start() { drawInterval(); }

void BolderMang::drawInterval() { nxtBolTme = world().random().range(SpnIntvl - kIntervalSpread, SpnIntvl + kIntervalSpread); }

void BolderMang::update() {
    tmr += static_cast<float>(world().time().deltaTime);
    if (tmr < nxtBolTme) return;
    tmr = 0;
    spnBol();
    drawInterval();
}

void BolderMang::spnBol() {
    thsBol = steps::spawn(world(), Prf_Bolder, object().position());
    rigBdy = thsBol ? thsBol->getComponent<mw::RigidBody>() : nullptr;
    // One continuous push: the boulder gains fce * step / mass and rolls on from there.
    if (rigBdy) rigBdy->addForce({0, 0, fce});
}

} // namespace game
