// A new layout of the interface (the window resized, full screen on or off, a minimised window
// back) lays every element out from its anchors again. What the stage manager had placed by
// position would be lost: the left-handed buttons would jump to the right, an open pause,
// game-over or clear panel would leave the screen and the HUD bars parked above and below it
// would come back. So it places them again at once, at the places the new size gives. The
// direction buttons choose between their row and their cross for the new window shape first,
// since the left-handed move puts them where that choice says.
#include "game/ButtonsPlace.h"
#include "platform/core/World.h"
#include "play/GameplayMang.h"
#include "play/ScreenPlaces.h"

namespace game {

void GameplayMang::placeBars(double seconds) {
    const int h = world().screenHeight();
    if (seconds > 0) {
        screen::slideY(UI_TpBar, screen::aboveTop(h), seconds);
        screen::slideY(UI_BttmBar, screen::belowBottom(h), seconds);
    } else {
        screen::parkBar(UI_TpBar, topBarRestY_, screen::aboveTop(h));
        screen::parkBar(UI_BttmBar, bottomBarRestY_, screen::belowBottom(h));
    }
}

void GameplayMang::placeAgainAfterLayout() {
    constexpr double kAtOnce = 0;
    if (UI_CtrlBttns)
        if (auto* buttons = UI_CtrlBttns->getComponent<ButtonsPlace>()) buttons->placeForWindow();
    applyHandLayout();
    if (barsAway_) placeBars(kAtOnce);
    if (pausePanelIn_) placePausePanel(kAtOnce);
    if (endPanel_ == EndPanel::GameOver) placeGameOverPanel(kAtOnce);
    if (endPanel_ == EndPanel::Clear) placeClearPanel(kAtOnce);
}

} // namespace game
