/*
 * Schedules the title scene by operation name, then overwrites both stored volume levels in the
 * preferences.
 */
#include "frontend/CtrlTutScrnMang.h"

#include "frontend/SceneNames.h"
#include "game/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"

namespace game {

namespace {
constexpr double kTutorialSeconds = 8;
constexpr float kStartingVolume = 0.5f;
} // namespace

void CtrlTutScrnMang::start() {
    schedule("LdTitScrn", kTutorialSeconds);
    mw::prefs(world()).setFloat(prefkeys::kMusicVolume, kStartingVolume);
    mw::prefs(world()).setFloat(prefkeys::kEffectsVolume, kStartingVolume);
}

// Scheduled by name, so this name, its binding and the string in start must agree.
void CtrlTutScrnMang::LdTitScrn() { world().loadScene(scenes::kTitle); }

} // namespace game
