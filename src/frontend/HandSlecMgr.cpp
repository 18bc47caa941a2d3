/*
 * Both choices write one integer preference, 1 for left and 0 for right, then schedule the same
 * load.
 */
#include "frontend/HandSlecMgr.h"

#include "frontend/SceneNames.h"
#include "game/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {
constexpr double kTitleLoadDelay = 1;
} // namespace

void HandSlecMgr::SlecLH() {
    mw::prefs(world()).setInt(prefkeys::kLeftHanded, 1);
    schedule("LdTitScrn", kTitleLoadDelay);
}

void HandSlecMgr::SlecRH() {
    mw::prefs(world()).setInt(prefkeys::kLeftHanded, 0);
    schedule("LdTitScrn", kTitleLoadDelay);
}

void HandSlecMgr::LdTitScrn() {
    // isSetScrn is tested when the delay ends, not at the press.
    if (!isSetScrn) world().loadScene(scenes::kTitle);
}

} // namespace game
