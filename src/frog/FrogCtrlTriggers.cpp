// What the frog does on entering a trigger volume, told apart by the volume's tag. Every
// check compares the tag again and none returns early: a volume has one tag, so at most one
// matches, and a check that acted (a goal that removed the frog) leaves the rest to look.
#include <string>

#include "frog/FrogCtrl.h"
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"

namespace game {

namespace {
constexpr float kRowDropSpeed = 20;
constexpr float kParachuteRowDropSpeed = 12.5f;
constexpr double kPierDelay = 0.2;
constexpr double kPierVolumeSlideSeconds = 0; // a volume moves the frog in one step
} // namespace

void FrogCtrl::onTriggerEnter(mw::Collider& other) {
    mw::SceneObject& volume = other.object();
    // A copy: a check may remove or re-tag the volume.
    const std::string tag = volume.tag();

    // A dying frog fills no goal and collects nothing: one frog is one goal or one life.
    const bool alive = !dying_;
    for (int slot = 0; slot < tags::kGoalSlots; ++slot)
        if (tag == tags::kGoals[slot] && alive) enterGoal(volume, slot);
    if (tag == tags::kLeftScreenEdge || tag == tags::kRightScreenEdge) screenEdgeDeath();
    if (tag == tags::kRow) enterRow(volume);
    if (tag == tags::kCar) carDeath();
    if (tag == tags::kWater) waterDeath();
    if (tag == tags::kFence || tag == tags::kRock) fenceOrRockDeath(tag == tags::kRock);
    if (tag == tags::kGiftBox && alive) takeGiftBox(volume);
    if (tag == tags::kStar && alive) takeStar(volume);
    if (tag == tags::kTimeBonus && alive) takeTimeBonus(volume);
    if (tag == tags::kPlatformSlot) enterPlatformSlot(other);
    if (tag == tags::kLeftEdge) enterEdge(Side::Left);
    if (tag == tags::kRightEdge) enterEdge(Side::Right);
    if (tag == tags::kBounceRight) {
        setVelocity({0, 0, 0});
        JumpRight();
        playSound(SFX_FrgBounce);
    }
    if (tag == tags::kBounceLeft) {
        setVelocity({0, 0, 0});
        JumpLeft();
        playSound(SFX_FrgBounce);
    }
    if (tag == tags::kPier) alignToPier(volume, kPierVolumeSlideSeconds);
    if (tag == tags::kPerfectJump && alive) enterPerfectJump(volume);
    if (tag == tags::kHighJump) GameplayMang::highJmpFrg = !GameplayMang::highJmpFrg;
}

void FrogCtrl::enterRow(mw::SceneObject& row) {
    // The row it is already on changes nothing; a new one ends the hop there.
    if (curPosColl == mw::ObjectRef(row)) return;
    curPosColl = row;
    setVelocity({0, -(isPara ? kParachuteRowDropSpeed : kRowDropSpeed), 0});
}

void FrogCtrl::enterPlatformSlot(mw::Collider& slot) {
    const mw::Vec3 at = slot.object().position();
    object().setPosition({at.x, object().position().y, at.z});
    // A slot with no body to hold on to makes no weld: one to the world would hang the frog
    // in the air where it stands.
    mw::RigidBody* platform = slot.attachedRigidBody();
    if (!platform) return;
    // One weld at a time: a second slot before the next hop moves the weld to its platform.
    if (!fxedJnt) fxedJnt = &object().addComponent<mw::FixedJoint>();
    fxedJnt->setConnectedBody(platform);
}

void FrogCtrl::enterEdge(Side side) {
    // An edge volume marks where the frog steps off a pier's end into the water. A frog riding
    // a log past the pier goes through the same place on its log, which holds it up: it has
    // stepped off nothing. A hop clears the ride, so a frog that hops off the pier still falls.
    if (onARide()) return;
    edgeFall(side, Form::Trigger);
}

bool FrogCtrl::onARide() const {
    if (fxedJnt) return true;
    return curCollObj && curCollObj->tag() == tags::kRiverObject;
}

void FrogCtrl::alignToPier(const mw::SceneObject& pier, double seconds) {
    tweens()
        .moveTo(object(), {0, 0, pier.position().z}, mw::Axis::Z)
        .duration(seconds)
        .delay(kPierDelay)
        .curve(mw::Ease::Linear);
}

} // namespace game
