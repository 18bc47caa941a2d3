// Game over, replay, quit and the interstitial ad.
#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "game/StageRequests.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "play/GameplayMang.h"
#include "play/ScreenPlaces.h"
#include "play/StageTimings.h"

namespace game {

namespace {
// An ad comes with every second game over, counted across launches.
constexpr int kGameOversPerAd = 2;
constexpr double kGameOverAdDelay = 1.0;
constexpr double kReplayFadeSeconds = 2.0;
} // namespace

void GameplayMang::DethSeq() {
    mw::World& w = world();
    makeWayForPanel();
    MoveGO_UIontoScrn();

    // One write, one commit: a kill between a write of the full count and its reset would
    // leave a count that never comes round again.
    mw::PrefStore& prefs = mw::prefs(w);
    // Only 0 and 1 are ever stored; anything else (an edit from outside) counts as 1, so the
    // pacing comes round again instead of never reaching 2.
    const int counted = prefs.getInt(prefkeys::kAdCounter) == 0 ? 0 : 1;
    const int gameOvers = counted + 1;
    const bool adDue = gameOvers == kGameOversPerAd;
    prefs.setInt(prefkeys::kAdCounter, adDue ? 0 : gameOvers);
    if (adDue) schedule("PlyAd", kGameOverAdDelay);
    PostScoreRequest::postScore = true;
}

void GameplayMang::MoveGO_UIontoScrn() {
    steps::spawn(world(), SFX_Whoosh);
    endPanel_ = EndPanel::GameOver;
    placeGameOverPanel(timings::kPanelInSeconds);
}

void GameplayMang::placeGameOverPanel(double seconds) {
    const mw::World& w = world();
    const int h = w.screenHeight(), wd = w.screenWidth();
    screen::slideY(UI_GOtxtObj, h - h / 8, seconds);
    screen::slideX(UI_GOscreTxtObj, wd / 2, seconds);
    screen::slideY(UI_GObttnsObj, h / 2, seconds);
}

// The run values go into the reloaded stage as they are: the replay button resets the run
// first (RestScrLveSta) when it follows a game over.
void GameplayMang::RePly() {
    schedule("ReLodScene", kReplayFadeSeconds);
    steps::show(ScrnFde, true);
}

void GameplayMang::ReLodScene() { world().loadScene(STR_CurScene); }

void GameplayMang::CloseApp() { world().requestQuit(); }

// Whether an ad was loaded and shown is the ad shower's business.
void GameplayMang::PlyAd() {
    if (adObj) adObj->ShowAd();
}

} // namespace game
