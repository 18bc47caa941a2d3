// The crocodile's bite: the jaw opens and shuts, and a frog standing on the crocodile at the
// moment the jaw starts to open is swallowed.
#include "frog/DeathHeadMgr.h"
#include "frog/FrogCtrl.h"
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"
#include "world/RvrObj.h"

namespace game {

namespace {
constexpr mw::Vec3 kJawOpen{-0.14f, 0, 0}; // turns about the jaw's own x
constexpr double kJawOpenSeconds = 0.75;
constexpr double kJawCloseDelay = 0.9;
constexpr double kJawCloseSeconds = 0.1;
constexpr double kJawShut = kJawCloseDelay + kJawCloseSeconds; // 1.0 s after the start

// Before a bite the jaw snaps three times, 20 degrees each. The snaps end a little before the
// bite, so the jaw is shut when the bite takes the mouth point's place, as without them.
constexpr mw::Vec3 kJawSnap{-0.056f, 0, 0};
constexpr int kWarningSnaps = 3;
constexpr double kWarningEndsEarly = 0.05;

constexpr double kPullSeconds = 0.3;
constexpr mw::Vec3 kSwallowedScale{0.5f, 0.5f, 0};
constexpr double kShrinkDelay = 0.5;
constexpr double kShrinkSeconds = 0.7;
constexpr double kSwallowedLife = 1.2;
constexpr double kDeathHeadDelay = 1.0;
} // namespace

void RvrObj::CrocBiteSeq() {
    mw::World& w = world();
    auto& tweens = w.subsystem<mw::Tweens>();
    if (croc_Moth) {
        tweens.rotateBy(*croc_Moth, kJawOpen).duration(kJawOpenSeconds).curve(mw::Ease::Linear);
        tweens.rotateBy(*croc_Moth, -kJawOpen).duration(kJawCloseSeconds).delay(kJawCloseDelay).curve(mw::Ease::Linear);
    }
    // Armed until this sequence's jaw has shut, not for the rest of the stage.
    croc_MthIsOpn = true;
    jawShutAt_ = w.time().time + kJawShut;

    mw::SceneObject* frog = w.findWithTag(tags::kPlayer);
    if (!frog) return;
    FrogCtrl* ctrl = frog->getComponent<FrogCtrl>();
    if (!ctrl || ctrl->curCollObj != object().ref()) return;
    // A frog dies once: one already on its way out is left to the death it has.
    if (ctrl->isDying()) return;

    steps::spawn(w, SFX_Scream);
    mw::SceneObject* swallowed = steps::spawn(w, Prf_CrocFrg, frog->position());
    frog->destroy();
    thsCrocFrg = swallowed;
    if (swallowed) {
        swallowed->setParent(&object(), true);
        if (croc_DethPosit)
            tweens.moveTo(*swallowed, croc_DethPosit->position()).duration(kPullSeconds).curve(mw::Ease::Linear);
        tweens.scaleTo(*swallowed, kSwallowedScale, mw::Axis::X | mw::Axis::Y)
            .duration(kShrinkSeconds)
            .delay(kShrinkDelay)
            .curve(mw::Ease::Linear);
        swallowed->destroy(kSwallowedLife);
    }
    schedule("InstanDethHed", kDeathHeadDelay);
    GameplayMang::hsDied = true;
}

void RvrObj::warnOfBite(double seconds) {
    if (!croc_Moth) return;
    world()
        .subsystem<mw::Tweens>()
        .rotateBy(*croc_Moth, kJawSnap)
        .duration((seconds - kWarningEndsEarly) / (2 * kWarningSnaps))
        .curve(mw::Ease::OutQuad)
        .loop(mw::Loop::PingPong, kWarningSnaps);
}

void RvrObj::InstanDethHed() {
    if (croc_DethPosit) steps::spawn(world(), Prf_DethHead, croc_DethPosit->position() + kDeathHeadAbove);
    steps::spawn(world(), SFX_crocCrunch);
}

void RvrObj::onTriggerEnter(mw::Collider& other) {
    clearShutJaw();
    if (other.object().tag() == tags::kPlayer && croc_MthIsOpn && isCroc) CrocBiteSeq();
}

void RvrObj::clearShutJaw() {
    if (croc_MthIsOpn && world().time().time >= jawShutAt_) croc_MthIsOpn = false;
}

} // namespace game
