#include "frontend/UI_FdeIn.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void UI_FdeIn::update() {
    auto* group = object().getComponent<mw::CanvasGroup>();
    // From alpha 0 with fdeAmnt 0.5 and fdeRat 0.25, two updates reach 0.5 and the third changes
    // nothing.
    if (canFde && group && group->alpha() < fdeAmnt) group->setAlpha(group->alpha() + fdeRat);
}

} // namespace game
