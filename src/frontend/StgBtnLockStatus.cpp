/*
 * Reads the key once at start, so a later change shows only when the button is next set up.
 */
#include "frontend/StgBtnLockStatus.h"

#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"

namespace game {

void StgBtnLockStatus::start() {
    if (mw::prefs(world()).getInt(Str_StgUnlckPref) != 0) return;
    if (auto* button = object().getComponent<mw::Button>()) button->interactable = true;
    if (cvr) cvr->destroy();
}

} // namespace game
