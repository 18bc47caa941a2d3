// The pause button. It locks itself around every change, so no press can stop time twice or
// resume before time has stopped: Locked -> Ready (AllwPase) -> Pausing (press) -> Paused
// (PausStop) -> Locked (press).
#include <utility>

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "play/GameplayMang.h"
#include "play/ScreenPlaces.h"

namespace game {

namespace {
constexpr int kRunning = 0;
constexpr int kPaused = 1;
// Time stops only after the panel's slide-in (0.4 s) has finished.
constexpr double kPauseLock = 0.51;
constexpr double kPauseMenuSeconds = 0.4;
} // namespace

mw::Button* GameplayMang::pauseButton() const {
    for (mw::SceneObject* o = Pse_Img.get(); o; o = o->parent())
        if (auto* button = o->getComponent<mw::Button>()) return button;
    return nullptr;
}

void GameplayMang::Psed_Mob() {
    if (!canPrsPase) return;
    if (pse_Status == kRunning) {
        schedule("MovePausMenuOntoScrn", 0);
        schedule("PausStop", kPauseLock);
        canPrsPase = false;
        pse_Status = kPaused;
        steps::show(Pse_Img, false);
        steps::show(Ply_Img, true);
    } else if (pse_Status == kPaused) {
        // A call with no delay still runs while game time stands still, and it is the one that
        // starts game time again.
        schedule("MovePauseMenuOffScrn", 0);
        canPrsPase = false;
        pse_Status = kRunning;
    }
}

void GameplayMang::pauseForFocusLoss() {
    if (pse_Status != kRunning) return;
    // Before pausing is allowed (the stage start, the lock after a resume) the pause waits for
    // the moment it is, as a player would press again then.
    if (canPrsPase)
        Psed_Mob();
    else
        pauseWhenAllowed_ = true;
}

void GameplayMang::focusReturned() { pauseWhenAllowed_ = false; }

void GameplayMang::PausStop() {
    canPrsPase = true;
    world().time().timeScale = 0;
}

void GameplayMang::AllwPase() {
    canPrsPase = true;
    if (std::exchange(pauseWhenAllowed_, false) && pse_Status == kRunning) Psed_Mob();
}

void GameplayMang::MovePausMenuOntoScrn() {
    steps::spawn(world(), SFX_Whoosh);
    tintLight(direcLgt_CLRSEQ_Col, kPauseMenuSeconds);
    pausePanelIn_ = true;
    placePausePanel(kPauseMenuSeconds);
}

void GameplayMang::placePausePanel(double seconds) {
    const mw::World& w = world();
    const int h = w.screenHeight(), wd = w.screenWidth();
    screen::slideY(UI_PausTxtObj, h - h / 3, seconds);
    screen::slideX(UI_PausBttnsObj, wd / 2 - wd / 7, seconds);
}

void GameplayMang::MovePauseMenuOffScrn() {
    mw::World& w = world();
    const int h = w.screenHeight(), wd = w.screenWidth();
    w.time().timeScale = 1;
    canPrsPase = false;
    schedule("AllwPase", kPauseLock);
    steps::show(Pse_Img, true);
    steps::show(Ply_Img, false);
    tintLight(origLgt_Col, kPauseMenuSeconds);
    pausePanelIn_ = false;
    screen::slideY(UI_PausTxtObj, screen::aboveTop(h), kPauseMenuSeconds);
    screen::slideX(UI_PausBttnsObj, wd + wd / 4, kPauseMenuSeconds);
}

} // namespace game
