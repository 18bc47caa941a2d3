// The body's wind-up for each direction: every part turns to its pose in the first half of
// the cycle and settles back to rest over the next 0.4 of it. The frog stands upright when
// these start, so the parts' own angles are their angles in the world.
#include "frog/FrogCtrl.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kPoseShare = 0.5;  // of the cycle, to the pose
constexpr double kRestShare = 2.5;  // the cycle divided by this, back to rest
constexpr double kRestGap = 0.001;  // so the return never overlaps the pose tween

constexpr float kHeadTurn = 125;

struct PartPose {
    mw::ObjectRef FrogCtrl::*part;
    mw::Axis axis;
    float pose;
    float rest;
};

// Issued in this order; the forward arms are the one part whose rest is not 0.
constexpr PartPose kForward[] = {
    {&FrogCtrl::armConnector, mw::Axis::Z, 0, -63},
    {&FrogCtrl::legRotPnt_L, mw::Axis::Z, 50, 0},
    {&FrogCtrl::legRotPnt_R, mw::Axis::Z, 50, 0},
};
constexpr PartPose kBackward[] = {
    {&FrogCtrl::legRotPnt_L, mw::Axis::Z, -30, 0},
    {&FrogCtrl::legRotPnt_R, mw::Axis::Z, -50, 0},
};
constexpr PartPose kLeft[] = {
    {&FrogCtrl::armConnector, mw::Axis::X, -25, 0},
    {&FrogCtrl::legRotPnt_L, mw::Axis::Z, 30, 0},
    {&FrogCtrl::legRotPnt_R, mw::Axis::Z, -50, 0},
};
constexpr PartPose kRight[] = {
    {&FrogCtrl::armConnector, mw::Axis::X, 25, 0},
    {&FrogCtrl::legRotPnt_L, mw::Axis::Z, -30, 0},
    {&FrogCtrl::legRotPnt_R, mw::Axis::Z, 50, 0},
};

mw::Vec3 onAxis(mw::Axis axis, float degrees) {
    return {axis == mw::Axis::X ? degrees : 0, axis == mw::Axis::Y ? degrees : 0, axis == mw::Axis::Z ? degrees : 0};
}

// A part to an angle on one axis and back, the other two axes left as they are.
void swing(mw::Tweens& tweens, mw::SceneObject& part, mw::Axis axis, float pose, float rest, double cycle) {
    tweens.rotateTo(part, onAxis(axis, pose), axis).duration(cycle * kPoseShare).curve(mw::Ease::Linear);
    tweens.rotateTo(part, onAxis(axis, rest), axis)
        .duration(cycle / kRestShare)
        .delay(cycle * kPoseShare + kRestGap)
        .curve(mw::Ease::Linear);
}

template <std::size_t N>
void animate(const FrogCtrl& frog, mw::Tweens& tweens, const PartPose (&parts)[N]) {
    for (const PartPose& p : parts)
        if (mw::SceneObject* part = (frog.*p.part).get()) swing(tweens, *part, p.axis, p.pose, p.rest, frog.allwJmpTme);
}
} // namespace

void FrogCtrl::animateForward() const { animate(*this, tweens(), kForward); }

void FrogCtrl::animateBackward() const { animate(*this, tweens(), kBackward); }

void FrogCtrl::animateLeft() const { animate(*this, tweens(), kLeft); }

void FrogCtrl::animateRight() const { animate(*this, tweens(), kRight); }

void FrogCtrl::turnHead(int turn) const {
    if (!head) return;
    swing(tweens(), *head, mw::Axis::Y, turn == 1 ? -kHeadTurn : kHeadTurn, 0, allwJmpTme);
}

} // namespace game
