#include "frontend/CanvasFde.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void CanvasFde::lateUpdate() {
    // The group found once is the object's first one for as long as it stays: components are
    // only ever added after the others, and one taken away does not come back.
    mw::CanvasGroup* group = group_.get();
    if (!group) {
        group = object().getComponent<mw::CanvasGroup>();
        group_ = group;
    }
    if (!group) return;
    if (cnFde && group->alpha() > fdeAlphaTarg) group->setAlpha(group->alpha() - fdeRat);
    if (destAfterFde && group->alpha() <= fdeAlphaTarg) object().destroy();
}

} // namespace game
