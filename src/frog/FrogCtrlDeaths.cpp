// The frog's deaths. Each shows the death on the spot, screams, raises the play state's
// hsDied for the stage manager and removes the frog, at once or a second later. A frog dies
// once: some deaths leave it solid for its last second, and a fatal contact in a later step
// of that second must not start a second sequence. Contacts found in the same step as the
// first fatal one all play out (a screen edge and the water: a scream and a splash); they
// raise the same flag before the stage manager looks, so the frog still costs one life.
#include "frog/DeathHeadMgr.h"
#include "frog/FrogCtrl.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr double kLastSecond = 1; // the frog's life after the deaths that show it going

constexpr mw::Vec3 kCarSpin{0, 1.5f, 0}; // turns
constexpr double kCarSpinSeconds = 0.6;
constexpr float kCarLiftFactor = 2;
constexpr double kCarFadeDelay = 0.01;
constexpr double kCarFadeSeconds = 0.8;
constexpr double kCarArmsDelay = 0.201;
constexpr double kCarArmsSeconds = 0.1;
constexpr double kOwnHeadDelay = 0.25;

constexpr mw::Vec3 kSplashBeside{1, -1, 0};

// An edge fall: the frog itself drops out of sight and a falling copy takes its place.
constexpr float kEdgeSink = 8;
constexpr float kEdgeDrift = 6;          // sideways, away from the object
constexpr float kEdgeSplashDrift = 3;    // halfway along the fall
constexpr mw::Vec3 kEdgeSplashBeside{2, -4, 0};
constexpr mw::Vec3 kEdgeHeadAbove{0, 4, 0}; // from the lowered frog
constexpr double kTriggerFallSeconds = 0.8;
constexpr double kSolidFallSeconds = 1.2;
} // namespace

bool FrogCtrl::beginDying() {
    const std::uint64_t step = world().subsystem<mw::Physics>().stepCount();
    if (dying_) return step == dyingStep_;
    dying_ = true;
    dyingStep_ = step;
    return true;
}

void FrogCtrl::carDeath() {
    if (!beginDying()) return;
    disableCollider(true);
    setVelocity({0, 0, 0});
    cnJmp = false;
    GameplayMang::hsDied = true;
    mw::Tweens& t = tweens();
    if (mainBdy) t.rotateBy(*mainBdy, kCarSpin).duration(kCarSpinSeconds).curve(mw::Ease::Linear);
    addForce({0, jmpFce_y * kCarLiftFactor, 0});
    t.fadeTo(object(), 0).duration(kCarFadeSeconds).delay(kCarFadeDelay).curve(mw::Ease::Linear);
    if (armConnector)
        t.rotateTo(*armConnector, {0, 0, 0}, mw::Axis::X)
            .duration(kCarArmsSeconds)
            .delay(kCarArmsDelay)
            .curve(mw::Ease::Linear);
    playSound(SFX_CarHit);
    playSound(SFX_Scream);
    schedule("DeathHead", kOwnHeadDelay);
    object().destroy(kLastSecond);
}

// A fence, a rock and the water leave the same body and head where the frog stood.
bool FrogCtrl::dieWhereItStands() {
    if (!beginDying()) return false;
    disableCollider(true);
    cnJmp = false;
    setVelocity({0, 0, 0});
    const mw::Vec3 at = object().position();
    spawnAt(Prf_FenceDethFrg, at);
    spawnAt(Prf_DeathHead, at + kDeathHeadAbove);
    GameplayMang::hsDied = true;
    playSound(SFX_Scream);
    return true;
}

void FrogCtrl::fenceOrRockDeath(bool rock) {
    if (!dieWhereItStands()) return;
    playSound(rock ? SFX_HitRck : SFX_FenceHit);
    object().destroy();
}

void FrogCtrl::waterDeath() {
    if (!dieWhereItStands()) return;
    playSound(SFX_Splsh);
    spawnAt(Prf_SplshFX, object().position() + kSplashBeside);
    object().destroy();
}

void FrogCtrl::edgeFall(Side side, Form form) {
    if (!beginDying()) return;
    const float away = side == Side::Left ? -1.0f : 1.0f;
    // The solid form keeps the collider: the frog stays a body for its last second.
    if (form == Form::Trigger) disableCollider(false);
    cnJmp = false;
    GameplayMang::hsDied = true;
    playSound(SFX_Scream);
    object().destroy(kLastSecond);

    const mw::Vec3 at = object().position();
    thsEdgeFrg = spawnAt(side == Side::Left ? Prf_LH_FallOffEdgeFrg : Prf_RH_FallOffEdgeFrg, at);
    object().setPosition(at - mw::Vec3{0, kEdgeSink, 0});
    if (thsEdgeFrg) {
        const mw::Vec3 from = thsEdgeFrg->position();
        tweens()
            .moveBy(*thsEdgeFrg, {0, -kEdgeSink, away * kEdgeDrift})
            .duration(form == Form::Trigger ? kTriggerFallSeconds : kSolidFallSeconds)
            .curve(mw::Ease::Linear);
        spawnAt(Prf_SplshFX, from + kEdgeSplashBeside + mw::Vec3{0, 0, away * kEdgeSplashDrift},
                steps::yawed(steps::kFacingCamera));
    }
    spawnAt(Prf_DeathHead, object().position() + kEdgeHeadAbove);
    if (form == Form::Trigger) playSound(SFX_Splsh);
}

void FrogCtrl::screenEdgeDeath() {
    if (!beginDying()) return;
    cnJmp = false;
    GameplayMang::hsDied = true;
    playSound(SFX_Scream);
    object().destroy(kLastSecond);
}

void FrogCtrl::DeathHead() {
    if (!deathHead) return;
    deathHead->setParent(nullptr, true);
    deathHead->setActive(true);
}

} // namespace game
