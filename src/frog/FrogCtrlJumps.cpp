// The hop cycle: a latched press starts a hop on an armed frog, the legs wind up, and 0.201 s
// later the launch of that direction runs and consumes its latch. The frog is armed again a
// full cycle after the start, whether or not it has landed by then.
#include "frog/CtrlBttns.h"
#include "frog/FrogCtrl.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr mw::Vec3 kHopGravity{0, -52, 0};
constexpr double kParachuteCycle = 1.5; // the parachute frog floats for longer
constexpr double kLaunchDelay = 0.201;
constexpr double kLandingThudDelay = 0.5;
// The dust puff appears just ahead of the head.
constexpr mw::Vec3 kDustOffset{-1, 0, 0};
constexpr mw::Vec3 kForwardPointRise{0, 10, 0};
constexpr int kForwardPoint = 1;
constexpr float kForwardPointPulse = 1.0f;

constexpr float kHighJumpLift = 2.75f;
// Sideways hops are pushed rather than set: the force scales with the hop's speeds.
constexpr float kSideLiftFactor = 130;
constexpr float kSidePushFactor = 100;
constexpr double kSideHopSeconds = 0.15;
constexpr mw::Vec3 kSideHopDrop{0, -20, 0};
} // namespace

void FrogCtrl::update() {
    const bool pressed = CtrlBttns::Frwd || CtrlBttns::Bkwrd || CtrlBttns::Lft || CtrlBttns::Rgt;
    if (!cnJmp || GameplayMang::hsDied || !pressed) return;
    startHop();
}

void FrogCtrl::startHop() {
    mw::World& w = world();
    // Upright again, whatever a platform turned it to.
    object().setEulerAngles({0, 0, 0});
    w.subsystem<mw::Physics>().setGravity(kHopGravity);
    schedule("AllwJmp", isPara ? allwJmpTme * kParachuteCycle : allwJmpTme);
    curCollObj = {};
    cnJmp = false;
    if (head) spawnAt(Exp_FrgJmp, head->position() + kDustOffset);
    releaseWeld();

    if (CtrlBttns::Frwd) {
        popUp(Txt_1, kForwardPointRise);
        GameplayMang::curScre += kForwardPoint;
        GameplayMang::updatScre = true;
        GameplayMang::curScreAdd = kForwardPointPulse;
        animateForward();
    }
    // On the stage's start row the legs stay still: the hop back will be refused.
    if (CtrlBttns::Bkwrd && curPosColl != statPosColl) animateBackward();
    if (CtrlBttns::Lft) animateLeft();
    if (CtrlBttns::Rgt) animateRight();

    // The launches are scheduled in the order forward, backward, left, right, and calls due
    // together run in the order they were made; so of forward and backward pressed in one
    // frame the backward launch runs last and wins.
    const bool alongLane = CtrlBttns::Frwd || CtrlBttns::Bkwrd;
    int turn = 0;
    if (CtrlBttns::Frwd) {
        scheduleLaunch("JumpForward");
        ++jmpXcnt;
    }
    if (CtrlBttns::Bkwrd) {
        // No more hops back than forward: the frog keeps to the rows ahead of where it began.
        if (jmpXcnt < 1) {
            CtrlBttns::Bkwrd = false;
            playSound(SFX_JmpBkFail);
        } else {
            scheduleLaunch("JumpBackward");
            --jmpXcnt;
        }
    }
    if (alongLane) turn = w.random().range(0, 2);
    if (CtrlBttns::Lft) {
        scheduleLaunch("JumpLeft");
        turn = 1;
    }
    if (CtrlBttns::Rgt) {
        scheduleLaunch("JumpRight");
        turn = 0;
    }
    turnHead(turn);
}

void FrogCtrl::scheduleLaunch(const char* launch) {
    schedule(launch, kLaunchDelay);
    playSound(SFX_FrogJmp);
    schedule("LandingThud", kLandingThudDelay);
}

void FrogCtrl::releaseWeld() {
    if (!fxedJnt) return;
    fxedJnt->setConnectedBody(nullptr);
    object().removeComponent(*fxedJnt);
    fxedJnt = {};
}

void FrogCtrl::JumpForward() {
    CtrlBttns::Frwd = false;
    const float lift = GameplayMang::highJmpFrg ? jmpFce_y * kHighJumpLift : jmpFce_y;
    setVelocity({jmpFce_x, lift, 0});
    if (isPara) showParachute(true);
}

void FrogCtrl::JumpBackward() {
    CtrlBttns::Bkwrd = false;
    setVelocity({-jmpFce_x, jmpFce_y, 0});
    if (isPara) showParachute(true);
}

void FrogCtrl::JumpLeft() {
    CtrlBttns::Lft = false;
    // Stopped first, so the push alone decides the hop.
    setVelocity({0, 0, 0});
    addForce({0, jmpFce_y * kSideLiftFactor, jmpFce_x * kSidePushFactor});
    schedule("CancelLftRgtJmp", kSideHopSeconds);
}

void FrogCtrl::JumpRight() {
    CtrlBttns::Rgt = false;
    setVelocity({0, 0, 0});
    addForce({0, jmpFce_y * kSideLiftFactor, -jmpFce_x * kSidePushFactor});
    schedule("CancelLftRgtJmp", kSideHopSeconds);
}

void FrogCtrl::CancelLftRgtJmp() { setVelocity(kSideHopDrop); }

void FrogCtrl::AllwJmp() {
    // A dying frog keeps its point and its life: the re-arm of the hop it died in must not
    // give it one more hop before it is removed.
    if (dying_) return;
    cnJmp = true;
    if (isPara) showParachute(false);
}

void FrogCtrl::LandingThud() { playSound(SFX_LandingThud); }

} // namespace game
