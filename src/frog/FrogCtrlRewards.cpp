// The trigger volumes that pay: a goal slot, a gift box, a star, a time bonus and the perfect
// jump. Each leaves the counting to the stage manager through the play state.
#include <cmath>

#include "frog/FrogCtrl.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "play/GameplayMang.h"
#include "play/StageTimings.h"

namespace game {

namespace {
constexpr float kGoalFrogYaw = 180; // faces back down the stage
constexpr mw::Vec3 kFireworksAbove{0, 3.5f, 0};
// Only x and y of a tick grow; it keeps its depth.
constexpr mw::Vec3 kFilledTick{0.46f, 0.64f, 0};
constexpr double kTickGrowSeconds = 0.2;

constexpr int kGoalPoints = 5;
constexpr int kGiftBoxPoints = 3;
constexpr int kPerfectJumpPoints = 2;
constexpr float kPointsPulse = 1.2f;
constexpr float kTimeBonusSeconds = 10;

constexpr mw::Vec3 kPopUpRise{0, 10, 0};
// The perfect-jump pop-up travels along its own z instead of rising.
constexpr mw::Vec3 kPerfectPopUpRise{0, 0, 10};
// Closer than this to the volume's centre line, across the lane, counts as perfect.
constexpr float kPerfectJumpReach = 2;

void addPoints(int points) {
    GameplayMang::curScreAdd = kPointsPulse;
    GameplayMang::updatScre = true;
    GameplayMang::curScre += points;
}
} // namespace

void FrogCtrl::enterGoal(mw::SceneObject& goal, int slot) {
    disableCollider(false);
    const mw::Vec3 at = goal.position();
    thsGoalFrg = spawnAt(Prf_GoalFrg, at, steps::yawed(kGoalFrogYaw));
    if (thsGoalFrg)
        tweens().rotateBy(*thsGoalFrg, timings::kGoalFrogSpin).duration(timings::kGoalFrogSpinSeconds).curve(mw::Ease::OutCubic);
    spawnAt(Prf_GoalFirewrks, at + kFireworksAbove);
    GameplayMang::hsRechedGoal = true;

    const mw::ObjectRef ticks[] = {UI_Tick0, UI_Tick1, UI_Tick2, UI_Tick3};
    bool* filled[] = {&GameplayMang::gol0_Complet, &GameplayMang::gol1_Complet, &GameplayMang::gol2_Complet,
                      &GameplayMang::gol3_Complet};
    // A tick the HUD lacks has nothing to grow; the goal counts all the same.
    if (ticks[slot])
        tweens().scaleTo(*ticks[slot], kFilledTick, mw::Axis::X | mw::Axis::Y).duration(kTickGrowSeconds);
    *filled[slot] = true;

    popUp(Txt_25, kPopUpRise);
    addPoints(kGoalPoints);
    object().destroy();
}

void FrogCtrl::takeGiftBox(mw::SceneObject& box) {
    popUp(Txt_50, kPopUpRise);
    spawnAt(Exp_GftBoxColl, box.position());
    addPoints(kGiftBoxPoints);
    // Only hidden: the gift box cycle shows it again later.
    box.setActive(false);
}

void FrogCtrl::takeStar(mw::SceneObject& star) {
    star.destroy();
    spawnAt(expObj_StrColl, star.position());
    GameplayMang::addExLfeCnt = true;
}

void FrogCtrl::takeTimeBonus(mw::SceneObject& bonus) {
    bonus.destroy();
    spawnAt(ExpObj_TmeBns, bonus.position());
    GameplayMang::addTme = true;
    // No cap: a pick-up may lift the clock above a stage's starting time.
    GameplayMang::curTme += kTimeBonusSeconds;
    placePopUp(Txt_AddTme); // it moves by itself, if at all
}

void FrogCtrl::enterPerfectJump(mw::SceneObject& volume) {
    jmpZdiff = std::abs(volume.position().z - object().position().z);
    if (jmpZdiff < kPerfectJumpReach) {
        spawnAt(ExpObj_PerfJmp, volume.position());
        popUp(Txt_FrgCenter, kPerfectPopUpRise);
        addPoints(kPerfectJumpPoints);
    }
    // Each volume counts for the first entry only, perfect or not.
    volume.destroy();
}

} // namespace game
