/*
 * Counts from launch, not from scene load, so later menus sound immediately.
 */
#include "frontend/UIbtnSlecSFX.h"

#include "game/SceneSteps.h"
#include "platform/core/World.h"

namespace game {

void UIbtnSlecSFX::plySFX() {
    if (world().time().timeSinceLaunch > 1) steps::spawn(world(), SFX_BtnSlec);
}

} // namespace game
