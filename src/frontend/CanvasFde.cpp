#include "frontend/CanvasFde.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void CanvasFde::lateUpdate() {
    auto* group = object().getComponent<mw::CanvasGroup>();
    if (!group) return;
    if (cnFde && group->alpha() > fdeAlphaTarg) group->setAlpha(group->alpha() - fdeRat);
    if (destAfterFde && group->alpha() <= fdeAlphaTarg) object().destroy();
}

} // namespace game
