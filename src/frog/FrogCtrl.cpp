// The frog's start-up and the small steps its hops, contacts and deaths share.
#include "frog/FrogCtrl.h"

#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The body bobs for the frog's whole life.
constexpr mw::Vec3 kIdleBob{0, -0.3f, 0};
constexpr double kIdleBobSeconds = 0.2;
// Pressed onto its row when it appears, so it does not hang in the air at the spawn point.
constexpr mw::Vec3 kStartPush{0, -20000, 0};

constexpr double kPopUpSeconds = 1.25;
} // namespace

void FrogCtrl::start() {
    mw::World& w = world();
    statPosColl = w.findWithTag(tags::kStartRow);
    mw::ObjectRef* ticks[] = {&UI_Tick0, &UI_Tick1, &UI_Tick2, &UI_Tick3};
    for (int i = 0; i < tags::kGoalSlots; ++i) *ticks[i] = w.findWithTag(tags::kTicks[i]);
    rigBdy = object().getComponent<mw::RigidBody>();
    // A frog that met its death before its first tick stays disarmed.
    cnJmp = !dying_;
    if (statPosColl) {
        const mw::Vec3 at = object().position();
        object().setPosition({statPosColl->position().x, at.y, at.z});
    }
    if (mainBdy)
        tweens().moveBy(*mainBdy, kIdleBob).duration(kIdleBobSeconds).curve(mw::Ease::Linear).loop(mw::Loop::PingPong);
    curCollObj = statPosColl;
    addForce(kStartPush);
    // From now on it is an ordinary row, so only the stage's first frog finds a start row.
    if (statPosColl) statPosColl->setTag(tags::kRow);
    if (isPara) showParachute(false);
}

mw::Tweens& FrogCtrl::tweens() const { return world().subsystem<mw::Tweens>(); }

mw::SceneObject* FrogCtrl::spawnAt(const mw::TemplateRef& templ, const mw::Vec3& position,
                                   const mw::Quat& rotation) const {
    return steps::spawn(world(), templ, position, rotation);
}

void FrogCtrl::playSound(const mw::TemplateRef& sound) const { steps::spawn(world(), sound); }

void FrogCtrl::placePopUp(const mw::TemplateRef& text) {
    thsTxt = spawnAt(text, object().position(), steps::yawed(steps::kFacingCamera));
}

void FrogCtrl::popUp(const mw::TemplateRef& text, const mw::Vec3& rise) {
    placePopUp(text);
    if (thsTxt) tweens().moveBy(*thsTxt, rise).duration(kPopUpSeconds).curve(mw::Ease::Linear);
}

void FrogCtrl::setVelocity(const mw::Vec3& velocity) const {
    if (rigBdy) rigBdy->setVelocity(velocity);
}

void FrogCtrl::addForce(const mw::Vec3& force) const {
    if (rigBdy) rigBdy->addForce(force);
}

mw::BoxCollider* FrogCtrl::ownCollider() const { return object().getComponent<mw::BoxCollider>(); }

void FrogCtrl::disableCollider(bool remove) const {
    mw::BoxCollider* collider = ownCollider();
    if (!collider) return;
    collider->setEnabled(false);
    if (remove) object().removeComponent(*collider);
}

void FrogCtrl::showParachute(bool open) const {
    steps::show(Para_Jmp, open);
    steps::show(Para_Rest, !open);
}

} // namespace game
