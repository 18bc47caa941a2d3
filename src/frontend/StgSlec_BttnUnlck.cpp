#include "frontend/StgSlec_BttnUnlck.h"

#include "platform/core/World.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "play/SceneSteps.h"

namespace game {

void StgSlec_BttnUnlck::start() {
    if (world().prefs().getInt(Str_UnlckPrf) != 1 || forceEnable) return;
    steps::show(CvrObj, false);
    if (auto* button = object().getComponent<mw::Button>()) button->interactable = true;
    steps::show(Lve_Connecter, true);
}

} // namespace game
