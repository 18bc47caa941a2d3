/*
 * Applies the stored unlock state once, at start.
 */
#include "frontend/StgSlec_BttnUnlck.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"

namespace game {

void StgSlec_BttnUnlck::start() {
    // Any value but 1 leaves the scene's set-up untouched: 0 and 2 both keep the button as built.
    if (mw::prefs(world()).getInt(Str_UnlckPrf) != 1 || forceEnable) return;
    steps::show(CvrObj, false);
    if (auto* button = object().getComponent<mw::Button>()) button->interactable = true;
    steps::show(Lve_Connecter, true);
}

} // namespace game
