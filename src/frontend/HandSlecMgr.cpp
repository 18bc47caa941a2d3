#include "frontend/HandSlecMgr.h"

#include "frontend/SceneNames.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "play/PrefKeys.h"

namespace game {

namespace {
constexpr double kTitleDelay = 1;
} // namespace

void HandSlecMgr::SlecLH() {
    mw::prefs(world()).setInt(prefkeys::kLeftHanded, 1);
    schedule("LdTitScrn", kTitleDelay);
}

void HandSlecMgr::SlecRH() {
    mw::prefs(world()).setInt(prefkeys::kLeftHanded, 0);
    schedule("LdTitScrn", kTitleDelay);
}

void HandSlecMgr::LdTitScrn() {
    if (!isSetScrn) world().loadScene(scenes::kTitle);
}

} // namespace game
