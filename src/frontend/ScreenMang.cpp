/*
 * Sets the frame rate, then uses one stored flag to choose which of two scene loads to schedule.
 */
#include "frontend/ScreenMang.h"

#include "frontend/SceneNames.h"
#include "game/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {
constexpr int kMenuFrameRate = 60;
} // namespace

void ScreenMang::start() {
    world().time().targetFrameRate = kMenuFrameRate;
    if (mw::prefs(world()).getInt(prefkeys::kSawTutorial) == 0)
        schedule("loadTutScrn", time);
    else
        schedule("loadScene", time);
}

void ScreenMang::loadScene() { world().loadScene(sceneString); }

void ScreenMang::loadTutScrn() {
    world().loadScene(scenes::kTutorial);
    // Written only when the tutorial is loaded, so a run that ends during the delay still gets the
    // tutorial next time.
    mw::prefs(world()).setInt(prefkeys::kSawTutorial, 1);
}

} // namespace game
