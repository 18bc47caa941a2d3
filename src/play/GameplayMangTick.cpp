// The frame tick: where the flags that the frog and the hazards raise take effect, always in
// the same order, so a death and a goal noticed in one frame are handled death first.
#include <algorithm>

#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "game/StageRequests.h"
#include "game/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"
#include "play/GameplayMang.h"
#include "play/HudPulse.h"
#include "play/HudText.h"
#include "play/PlayRules.h"
#include "play/StageTimings.h"

namespace game {

namespace {
constexpr mw::Color kRed{1, 0, 0, 1};
// Colours compare as four floats; anything this close counts as the same.
constexpr double kSameColourTolerance = 1e-10;

constexpr double kFrogHeadFlashSeconds = 0.3;
constexpr double kGameOverStepDelay = 1.2;
constexpr mw::Vec3 kDeathGravity{0, -150, 0};

constexpr mw::Vec2 kTextResting{1, 1};
constexpr float kClockPulse = 1.2f;
constexpr float kScorePulse = 1.1f;

constexpr double kClearAdDelay = 3.0;
constexpr double kClearPanelDelay = 0.7;
constexpr double kFirstFireworkDelay = 1.0;
constexpr int kStoredUnlocked = 1;

constexpr int kClockDecimals = 2;

bool sameColour(const mw::Color& a, const mw::Color& b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSameColourTolerance;
}
} // namespace

void GameplayMang::update() {
    if (layoutWatch_.changed()) {
        placeAgainAfterLayout();
    }
    handleDeath();
    handleGoal();
    if (updatScre) {
        updatScre = false;
        UpdateScre();
    }
    runClock();
    if (addExLfeCnt) {
        addExLfeCnt = false;
        schedule("AddExLfe", 0);
    }
    if (addTme) {
        addTme = false;
        pulseClock();
    }
}

void GameplayMang::handleDeath() {
    if (!hsDied) return;
    hsDied = false;
    mw::SceneObject* head = LvesFrgHead.get();
    hud::pulseFrogHead(head);
    if (head)
        if (auto* renderer = head->getComponent<mw::MeshRenderer>()) renderer->setMaterial(mat_Red);
    steps::setColour(lvesText, kRed);
    schedule("RestFrgHeadMat", kFrogHeadFlashSeconds);
    // A stage entered without a run reset plays its one frog on 0 lives; losing it ends the
    // game like a last life, instead of leaving the stage with no frog until the clock runs out.
    lvesCnt = std::max(lvesCnt - 1, 0);
    writeLives();
    if (lvesCnt >= 1) {
        FindFrogRequest::fndNewFrg = true;
        schedule("SpnMainFrg", timings::kNextFrogDelay);
    } else {
        endGame();
    }
    world().subsystem<mw::Physics>().setGravity(kDeathGravity);
}

void GameplayMang::handleGoal() {
    if (!hsRechedGoal) return;
    hsRechedGoal = false;
    ++curGoalCnt;
    PostScoreRequest::postScore = true;
    const mw::TemplateRef* jingles[] = {&SFX_Jing_Gol1, &SFX_Jing_Gol2, &SFX_Jing_Gol3, &SFX_Jing_Gol4};
    if (curGoalCnt >= 1 && curGoalCnt <= 4) steps::spawn(world(), *jingles[curGoalCnt - 1]);
    // A game that this frame's death (or an earlier one) has ended stays over: a crocodile's
    // bite can take the last life in the frame the last goal fills, and game over wins.
    if (curGoalCnt == hwManyGols && !gameOver_) clearStage();
    if (curGoalCnt < hwManyGols) {
        FindFrogRequest::fndNewFrg = true;
        schedule("SpnMainFrg", timings::kNextFrogDelay);
        RestStarsRequest::restStrs = true;
    }
}

void GameplayMang::clearStage() {
    mw::World& w = world();
    if (plyAd) schedule("PlyAd", kClearAdDelay);
    // Stored first, so the next stage stays unlocked even if the player leaves right away.
    mw::prefs(w).setInt(nxtStgUnlck_STR, kStoredUnlocked);
    gameIsActv = false;
    stageOver_ = true;
    schedule("MoveCLRSEQ_UIontoScrn", kClearPanelDelay);
    steps::setText(Txt_TmeLft, hud::fixed(curTme, kClockDecimals));
    startSequence(AddBns());
    schedule("Fwork0", kFirstFireworkDelay);
    goalFrgs.clear();
    auto& tweens = w.subsystem<mw::Tweens>();
    for (mw::SceneObject* goalFrog : w.findAllWithTag(tags::kGoalFrog)) {
        goalFrgs.emplace_back(goalFrog);
        tweens.rotateBy(*goalFrog, timings::kGoalFrogSpin).duration(timings::kGoalFrogSpinSeconds).curve(mw::Ease::OutCubic);
    }
    if (mw::SceneObject* warning = w.findWithTag(tags::kTimeWarning)) warning->destroy();
}

void GameplayMang::runClock() {
    if (!gameIsActv || curTme < 0) return;
    curTme = std::max(curTme - static_cast<float>(world().time().deltaTime), 0.0f);
    steps::setText(Txt_Tmr, hud::fixed(curTme, kClockDecimals));
    // The text stays red for the rest of the stage, which is what keeps the warning to once.
    if (curTme <= rules::kWarningSeconds && Txt_Tmr && !sameColour(Txt_Tmr->colour, kRed)) {
        Txt_Tmr->colour = kRed;
        steps::spawn(world(), SFX_10sec);
    }
    if (curTme <= 0) timeOut();
}

void GameplayMang::timeOut() {
    if (mw::SceneObject* frog = world().findWithTag(tags::kPlayer)) {
        steps::spawn(world(), EXP_EntryFrg, frog->position());
        frog->destroy();
    }
    // Running out of time ends the game whatever lives are left; none is taken.
    endGame();
}

void GameplayMang::endGame() {
    gameOver_ = true;
    schedule("DethSeq", kGameOverStepDelay);
    steps::spawn(world(), SFX_GamOvr);
    gameIsActv = false;
    stageOver_ = true;
}

void GameplayMang::pulseClock() {
    if (Txt_Tmr) hud::pulseBy(Txt_Tmr.object().get(), kClockPulse, kTextResting);
}

void GameplayMang::UpdateScre() {
    mw::PrefStore& prefs = mw::prefs(world());
    steps::setText(Txt_Scre, hud::scoreText(curScre));
    // Only a strictly higher score is written, so an equal one leaves the store alone.
    if (prefs.getInt(prefkeys::kTopScore) < curScre) prefs.setInt(prefkeys::kTopScore, curScre);
    const int best = prefs.getInt(prefkeys::kTopScore);
    steps::setText(Txt_Bst, hud::labelledScore("Best", best));
    if (Txt_Scre) hud::pulseBy(Txt_Scre.object().get(), curScreAdd * kScorePulse, kTextResting);
    // The game-over panel is kept current here, so it needs nothing when it slides in.
    steps::setText(GOobj_Txt_Scre, hud::labelledScore("Score", curScre));
    steps::setText(GOobj_Txt_Bst, hud::labelledScore("Best", best));
}

} // namespace game
