#include "frontend/UIbtnSlecSFX.h"

#include "platform/core/World.h"
#include "play/SceneSteps.h"

namespace game {

void UIbtnSlecSFX::plySFX() {
    if (world().time().timeSinceLaunch > 1) steps::spawn(world(), SFX_BtnSlec);
}

} // namespace game
