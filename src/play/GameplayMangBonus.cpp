// The two rewards: the seconds left at a clear counted into the score, and a life for every
// twenty stars.
#include "game/SceneSteps.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"
#include "play/HudPulse.h"
#include "play/HudText.h"
#include "play/PlayRules.h"

namespace game {

namespace {
constexpr double kCountStartDelay = 1.0;
// One second of the clock per pass; a pass lasts at least this long, about a frame.
constexpr double kCountStepSeconds = 0.015;
constexpr float kTimeBonusPulse = 1.5f; // curScreAdd for the time bonus: a pulse of 1.65
constexpr int kCountDecimals = 1;

// Where the extra-frog caption and its burst appear: above the frog, facing the camera.
constexpr mw::Vec3 kCaptionLift{0, 6, 0};

constexpr float kStarPulse = 1.5f;
constexpr mw::Vec2 kStarResting{1.68f, 1.21f};
constexpr float kLivesPulse = 1.4f;
constexpr mw::Vec2 kLivesResting{1.6f, 1.2f};
} // namespace

mw::Sequence GameplayMang::AddBns() {
    bonusCounting_ = true;
    co_await mw::wait(kCountStartDelay);
    steps::spawn(world(), SFX_Tick);
    // Whole seconds only: whatever is left under one second on the last pass is dropped.
    while (curTme > 0 && bonusCounting_) {
        curTme -= 1;
        ++curBns;
        if (curTme < 1) curTme = 0;
        steps::setText(Txt_TmeLft, hud::fixed(curTme, kCountDecimals));
        steps::setText(Txt_Bns, std::to_string(curBns));
        co_await mw::wait(kCountStepSeconds);
    }
    // Paid already if the next stage's load came first.
    if (!bonusCounting_) co_return;
    payBonus();
    schedule("UpdateScre", 0);
}

void GameplayMang::payRestOfBonus() {
    if (!bonusCounting_) return;
    // The passes the count has still to make, one point each, as it would have paid them.
    if (curTme >= 1)
        curBns += static_cast<int>(curTme);
    else if (curTme > 0)
        curBns += 1;
    curTme = 0;
    payBonus();
    // A scheduled refresh would go with the scene: the best score is stored now.
    UpdateScre();
}

void GameplayMang::payBonus() {
    // The score rises once, at the end of the count.
    bonusCounting_ = false;
    curScreAdd = kTimeBonusPulse;
    curScre += curBns;
    steps::spawn(world(), SFX_BnsAdd);
}

void GameplayMang::AddExLfe() {
    ++curExLfeCnt;
    writeStars();
    if (Txt_StarCnt) hud::pulseBy(Txt_StarCnt.object().get(), kStarPulse, kStarResting);
    if (curExLfeCnt < rules::kStarsPerLife) return;

    // Earned while no frog is in play (it died or filled a goal since the star): the life is
    // still paid, only the caption and the burst above the frog have nowhere to go.
    if (mw::SceneObject* frog = world().findWithTag(tags::kPlayer)) {
        const mw::Vec3 at = frog->position() + kCaptionLift;
        steps::spawn(world(), Txt_ExFrg, at, steps::yawed(steps::kFacingCamera));
        steps::spawn(world(), EXP_EntryFrg, at, steps::yawed(steps::kFacingCamera));
    }
    ++lvesCnt;
    curExLfeCnt = 0;
    writeLives();
    hud::pulseFrogHead(LvesFrgHead.get());
    if (lvesText) hud::pulseBy(lvesText.object().get(), kLivesPulse, kLivesResting);
    writeStars();
}

} // namespace game
