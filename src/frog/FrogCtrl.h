#pragma once
// The playable frog: one per life and per goal attempt, spawned by the stage manager. It hops
// when a direction button has been latched and it is armed, tells its contacts apart by the
// other object's tag, and ends in a goal or in one of its deaths. It talks to the rest of the
// stage only through the play state and the direction latches.
//
// The work is split by concern: start-up and shared steps (FrogCtrl.cpp), the hop cycle
// (FrogCtrlJumps.cpp, FrogCtrlPoses.cpp), solid contacts (FrogCtrlCollisions.cpp), trigger
// volumes (FrogCtrlTriggers.cpp, FrogCtrlRewards.cpp) and the deaths (FrogCtrlDeaths.cpp).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace mw {
class Tweens;
}

namespace game {

class FrogCtrl final : public mw::Behaviour {
public:
    mw::ObjectRef statPosColl;
    float allwJmpTme = 0;
    mw::ObjectRef mainBdy;
    mw::ObjectRef armConnector;
    mw::ObjectRef head;
    mw::ObjectRef legRotPnt_L;
    mw::ObjectRef legRotPnt_R;
    mw::ObjectRef curCollObj;
    mw::ObjectRef curPosColl;
    mw::ObjectRef deathHead;
    mw::TemplateRef SFX_FrogJmp;
    mw::TemplateRef SFX_LandingThud;
    mw::TemplateRef SFX_CarHit;
    mw::TemplateRef SFX_Scream;
    mw::TemplateRef SFX_FenceHit;
    mw::TemplateRef SFX_JmpBkFail;
    mw::TemplateRef SFX_FrgBounce;
    mw::TemplateRef SFX_Splsh;
    mw::TemplateRef SFX_HitRck;
    mw::TemplateRef Prf_SplshFX;
    mw::TemplateRef Prf_FenceDethFrg;
    mw::TemplateRef Prf_DeathHead;
    mw::ObjectRef thsGoalFrg;
    mw::TemplateRef Prf_GoalFrg;
    mw::TemplateRef Prf_GoalFirewrks;
    mw::TemplateRef Exp_FrgJmp;
    float jmpFce_y = 0;
    float jmpFce_x = 0; // negative on a stage: forward is -x and a left hop goes toward -z
    mw::ComponentRef<mw::RigidBody> rigBdy;
    bool cnJmp = false;
    mw::ObjectRef UI_Tick0;
    mw::ObjectRef UI_Tick1;
    mw::ObjectRef UI_Tick2;
    mw::ObjectRef UI_Tick3;
    mw::ObjectRef thsTxt;
    mw::TemplateRef Txt_1;
    mw::TemplateRef Txt_25;
    mw::TemplateRef Txt_50;
    mw::ObjectRef thsEdgeFrg;
    mw::TemplateRef Prf_LH_FallOffEdgeFrg;
    mw::TemplateRef Prf_RH_FallOffEdgeFrg;
    mw::TemplateRef expObj_StrColl;
    mw::TemplateRef Exp_GftBoxColl;
    mw::ComponentRef<mw::FixedJoint> fxedJnt;
    int jmpXcnt = 0;
    mw::TemplateRef ExpObj_PerfJmp;
    float jmpZdiff = 0;
    mw::TemplateRef Txt_FrgCenter;
    mw::TemplateRef ExpObj_TmeBns;
    mw::TemplateRef Txt_AddTme;
    bool isPara = false;
    mw::ObjectRef Para_Jmp;
    mw::ObjectRef Para_Rest;

    // What the frog template sets. Everything the frog uses on every life is required, so a
    // template that lacks a sound or a body part is refused when it loads; the parachute
    // parts matter only to the parachute frog.
    static void bind(mw::Fields<FrogCtrl>& f) {
        f.field("allwJmpTme", &FrogCtrl::allwJmpTme).required()
            .field("mainBdy", &FrogCtrl::mainBdy)
            .field("armConnector", &FrogCtrl::armConnector)
            .field("head", &FrogCtrl::head)
            .field("legRotPnt_L", &FrogCtrl::legRotPnt_L)
            .field("legRotPnt_R", &FrogCtrl::legRotPnt_R)
            .field("deathHead", &FrogCtrl::deathHead)
            .field("SFX_FrogJmp", &FrogCtrl::SFX_FrogJmp)
            .field("SFX_LandingThud", &FrogCtrl::SFX_LandingThud)
            .field("SFX_CarHit", &FrogCtrl::SFX_CarHit)
            .field("SFX_Scream", &FrogCtrl::SFX_Scream)
            .field("SFX_FenceHit", &FrogCtrl::SFX_FenceHit)
            .field("SFX_JmpBkFail", &FrogCtrl::SFX_JmpBkFail)
            .field("SFX_FrgBounce", &FrogCtrl::SFX_FrgBounce)
            .field("SFX_Splsh", &FrogCtrl::SFX_Splsh)
            .field("SFX_HitRck", &FrogCtrl::SFX_HitRck)
            .field("Prf_SplshFX", &FrogCtrl::Prf_SplshFX)
            .field("Prf_FenceDethFrg", &FrogCtrl::Prf_FenceDethFrg)
            .field("Prf_DeathHead", &FrogCtrl::Prf_DeathHead)
            .field("Prf_GoalFrg", &FrogCtrl::Prf_GoalFrg)
            .field("Prf_GoalFirewrks", &FrogCtrl::Prf_GoalFirewrks)
            .field("Exp_FrgJmp", &FrogCtrl::Exp_FrgJmp)
            .field("jmpFce_y", &FrogCtrl::jmpFce_y).required()
            .field("jmpFce_x", &FrogCtrl::jmpFce_x).required()
            .field("Txt_1", &FrogCtrl::Txt_1)
            .field("Txt_25", &FrogCtrl::Txt_25)
            .field("Txt_50", &FrogCtrl::Txt_50)
            .field("Prf_LH_FallOffEdgeFrg", &FrogCtrl::Prf_LH_FallOffEdgeFrg)
            .field("Prf_RH_FallOffEdgeFrg", &FrogCtrl::Prf_RH_FallOffEdgeFrg)
            .field("expObj_StrColl", &FrogCtrl::expObj_StrColl)
            .field("Exp_GftBoxColl", &FrogCtrl::Exp_GftBoxColl)
            .field("ExpObj_PerfJmp", &FrogCtrl::ExpObj_PerfJmp)
            .field("Txt_FrgCenter", &FrogCtrl::Txt_FrgCenter)
            .field("ExpObj_TmeBns", &FrogCtrl::ExpObj_TmeBns)
            .field("Txt_AddTme", &FrogCtrl::Txt_AddTme)
            .field("isPara", &FrogCtrl::isPara)
            .field("Para_Jmp", &FrogCtrl::Para_Jmp).optional()
            .field("Para_Rest", &FrogCtrl::Para_Rest).optional();
        f.op("JumpForward", &FrogCtrl::JumpForward)
            .op("JumpBackward", &FrogCtrl::JumpBackward)
            .op("JumpLeft", &FrogCtrl::JumpLeft)
            .op("JumpRight", &FrogCtrl::JumpRight)
            .op("CancelLftRgtJmp", &FrogCtrl::CancelLftRgtJmp)
            .op("AllwJmp", &FrogCtrl::AllwJmp)
            .op("LandingThud", &FrogCtrl::LandingThud)
            .op("DeathHead", &FrogCtrl::DeathHead);
    }

    // A frog that has started a death sequence: it never hops again and dies no second time.
    // Others that can kill the frog (a crocodile's bite) ask this first.
    bool isDying() const { return dying_; }

    // Start-up (FrogCtrl.cpp).
    void start() override;

    // The hop cycle (FrogCtrlJumps.cpp).
    void update() override;
    void JumpForward();
    void JumpBackward();
    void JumpLeft();
    void JumpRight();
    void CancelLftRgtJmp();
    void AllwJmp();
    void LandingThud();

    // Contacts (FrogCtrlTriggers.cpp, FrogCtrlCollisions.cpp).
    void onTriggerEnter(mw::Collider& other) override;
    void onCollisionEnter(const mw::Collision& collision) override;

    // The car death's own head, released 0.25 s in (FrogCtrlDeaths.cpp).
    void DeathHead();

private:
    enum class Side { Left, Right };
    enum class Form { Trigger, Solid };

    // Shared steps (FrogCtrl.cpp).
    mw::Tweens& tweens() const;
    mw::SceneObject* spawnAt(const mw::TemplateRef& templ, const mw::Vec3& position,
                             const mw::Quat& rotation = mw::Quat(1, 0, 0, 0)) const;
    void playSound(const mw::TemplateRef& sound) const;
    // A score pop-up at the frog, turned to face the camera; popUp also moves it along its
    // own axes.
    void placePopUp(const mw::TemplateRef& text);
    void popUp(const mw::TemplateRef& text, const mw::Vec3& rise);
    void setVelocity(const mw::Vec3& velocity) const;
    void addForce(const mw::Vec3& force) const;
    mw::BoxCollider* ownCollider() const;
    void disableCollider(bool remove) const;
    void showParachute(bool open) const;

    // The hop cycle (FrogCtrlJumps.cpp, FrogCtrlPoses.cpp).
    void startHop();
    void scheduleLaunch(const char* launch);
    void releaseWeld();
    void animateForward() const;
    void animateBackward() const;
    void animateLeft() const;
    void animateRight() const;
    void turnHead(int turn) const;

    // Trigger checks (FrogCtrlTriggers.cpp, FrogCtrlRewards.cpp).
    void enterRow(mw::SceneObject& row);
    void enterPlatformSlot(mw::Collider& slot);
    void alignToPier(const mw::SceneObject& pier, double seconds);
    void enterGoal(mw::SceneObject& goal, int slot);
    void takeGiftBox(mw::SceneObject& box);
    void takeStar(mw::SceneObject& star);
    void takeTimeBonus(mw::SceneObject& bonus);
    void enterPerfectJump(mw::SceneObject& volume);
    // An edge-fall volume: where a frog that steps off what it stands on (a pier's end) falls.
    void enterEdge(Side side);
    // Standing on a river object or welded to a platform: carried, and held up, by it.
    bool onARide() const;

    // Solid contacts (FrogCtrlCollisions.cpp).
    void landOnRiverObject(mw::SceneObject& riverObject);

    // Deaths (FrogCtrlDeaths.cpp). Each starts on a frog that is not dying yet, or that began
    // to die in this same physics step.
    bool beginDying();
    void carDeath();
    bool dieWhereItStands();
    void fenceOrRockDeath(bool rock);
    void waterDeath();
    void edgeFall(Side side, Form form);
    void screenEdgeDeath();

    bool dying_ = false;
    std::uint64_t dyingStep_ = 0; // the physics step of the first fatal contact
    // The last object tagged as a river object that had no river behaviour, so a frog that
    // keeps landing on it reports it once.
    mw::ObjectRef reportedBareRiverObject_;
};

} // namespace game
