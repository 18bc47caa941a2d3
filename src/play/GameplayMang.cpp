// Stage start and the frogs it brings on.
#include "play/GameplayMang.h"

#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"
#include "play/HudText.h"
#include "play/PlayRules.h"
#include "play/ScreenPlaces.h"
#include "play/StageTimings.h"

namespace game {

namespace {
constexpr int kStageFrameRate = 100;

constexpr double kTitleGrowDelay = 2.5;
constexpr double kTitleGrowSeconds = 0.45;

constexpr mw::Vec3 kEntryFrogSpin{0, 1.25f, 0}; // turns
constexpr double kEntryFrogSpinSeconds = 1.5;
constexpr mw::Vec3 kSpawnShake{0.2f, 0.4f, 0};
constexpr double kSpawnShakeSeconds = 0.4;

constexpr int kStoredLeftHanded = 1;
constexpr mw::Color kGreen{0, 1, 0, 1};
} // namespace

GameplayMang* GameplayMang::find(mw::World& world) { return world.findComponent<GameplayMang>(); }

void GameplayMang::start() {
    mw::World& w = world();
    w.time().targetFrameRate = kStageFrameRate;
    // The flag is static and may still be set from the previous stage; it stays down until
    // SpnMainFrg brings a frog into play.
    gameIsActv = false;
    cam = w.findWithTag(tags::kMainCamera);
    // Methods are scheduled by name, and bind registers them under the same strings, so a rename
    // has to change both.
    schedule("SpnEntryFrg", timings::kEntryFrogDelay);
    schedule("SpnMainFrg", timings::kFirstFrogDelay);
    // Keeps the head's own material for RestFrgHeadMat to put back.
    if (LvesFrgHead)
        if (auto* head = LvesFrgHead->getComponent<mw::MeshRenderer>()) frgHead_OrigMat = head->material();
    if (StageIdent_Center)
        w.subsystem<mw::Tweens>()
            .scaleTo(*StageIdent_Center, {1, 1, 1}, mw::Axis::Y)
            .duration(kTitleGrowSeconds)
            .delay(kTitleGrowDelay)
            .curve(mw::Ease::Linear);
    curScreAdd = 1.0f;
    curGoalCnt = 0;
    UpdateScre();
    writeLives();
    addExLfeCnt = false;
    gol0_Complet = gol1_Complet = gol2_Complet = gol3_Complet = false;
    // Taken before tintLight can change the light, so the scene's own colour is still known later.
    if (mw::Light* l = light()) origLgt_Col = l->colour;
    canPrsPase = false;
    pse_Status = 0;
    schedule("AllwPase", timings::kFirstPauseDelay);
    steps::show(Pse_Img, true);
    steps::show(Ply_Img, false);
    writeStars();
    addTme = false;
    curTme = rules::kStageSeconds;

    applyHandLayout();
    layoutWatch_.start(w);
    // The resting heights have to be read here, before makeWayForPanel sends the bars away.
    if (UI_TpBar) topBarRestY_ = UI_TpBar->position().y;
    if (UI_BttmBar) bottomBarRestY_ = UI_BttmBar->position().y;
}

void GameplayMang::applyHandLayout() {
    // Only an explicit left-handed choice mirrors the HUD; anything else keeps the scene's
    // right-handed layout.
    if (mw::prefs(world()).getInt(prefkeys::kLeftHanded) != kStoredLeftHanded) return;
    // The goal display takes the right-hand marker's whole position, while the buttons take only x
    // from the left-hand marker and keep their own y.
    if (UI_GolsDisObj && UI_Goal_RH_Posit) UI_GolsDisObj->setPosition(UI_Goal_RH_Posit->position());
    if (UI_CtrlBttns && UI_Goal_LH_Posit)
        UI_CtrlBttns->setPosition({UI_Goal_LH_Posit->position().x, UI_CtrlBttns->position().y, 0});
}

// The spin is 1.25 turns about y, or 450 degrees, so the frog ends a quarter turn from where it
// started. Without a spawn point nothing appears, and without a spawned frog the spin is skipped.
void GameplayMang::SpnEntryFrg() {
    if (!entryFrgSpnPos) return;
    if (mw::SceneObject* frog = steps::spawn(world(), prf_EntryFrg, entryFrgSpnPos->position()))
        world().subsystem<mw::Tweens>()
            .rotateBy(*frog, kEntryFrogSpin)
            .duration(kEntryFrogSpinSeconds)
            .curve(mw::Ease::OutCubic);
}

void GameplayMang::SpnMainFrg() {
    // Cleared ahead of the guards, so the high jump ends even when no new frog is spawned.
    highJmpFrg = false;
    if (world().findWithTag(tags::kPlayer)) return; // a frog is still in play
    if (stageOver_ || !mainFrgSpnPos) return;
    mw::World& w = world();
    const mw::Vec3 at = mainFrgSpnPos->position();
    steps::spawn(w, prf_Frg, at);
    steps::spawn(w, SFX_BgThud);
    if (cam) w.subsystem<mw::Tweens>().shake(*cam, kSpawnShake).duration(kSpawnShakeSeconds).curve(mw::Ease::Linear);
    steps::spawn(w, EXP_EntryFrg, at);
    // Reached only once both guards have passed, so a call that finds a frog in play or the stage
    // over leaves the flag as it was.
    gameIsActv = true;
}

// Undoes the death flash on the lives display with the material start saved. The text turns green
// even when the head or its renderer is missing.
void GameplayMang::RestFrgHeadMat() {
    if (LvesFrgHead)
        if (auto* head = LvesFrgHead->getComponent<mw::MeshRenderer>()) head->setMaterial(frgHead_OrigMat);
    steps::setColour(lvesText, kGreen);
}

void GameplayMang::writeLives() { steps::setText(lvesText, hud::livesText(lvesCnt)); }

void GameplayMang::writeStars() { steps::setText(Txt_StarCnt, hud::starText(curExLfeCnt)); }

// Null both for a stage without a light object and for an object without a Light component, so
// callers test the result before using it.
mw::Light* GameplayMang::light() const { return direcLgt ? direcLgt->getComponent<mw::Light>() : nullptr; }

void GameplayMang::tintLight(const mw::Color& colour, double seconds) {
    if (mw::Light* l = light())
        world().subsystem<mw::Tweens>().colorTo(*l, colour).duration(seconds).curve(mw::Ease::OutExpo);
}

// In a stage without a light the tint does nothing, but the bars still leave.
void GameplayMang::makeWayForPanel() {
    tintLight(direcLgt_CLRSEQ_Col, timings::kOverlayLightSeconds);
    barsAway_ = true;
    placeBars(timings::kBarsLeaveSeconds);
}

} // namespace game
