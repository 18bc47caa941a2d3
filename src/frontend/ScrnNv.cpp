#include "frontend/ScrnNv.h"

#include "frontend/MenuScales.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kLoadDelay = 0.75;
constexpr float kSquash = 0.8f;
constexpr float kRegrow = 1.2f; // with the squash, 0.96 of where the press began
constexpr double kPressSeconds = 0.2;
constexpr double kRegrowDelay = 0.11;
constexpr mw::Axis kFlat = mw::Axis::X | mw::Axis::Y;
} // namespace

void ScrnNv::ldScen() {
    mw::World& w = world();
    if (w.time().timeScale != 1) w.time().timeScale = 1;
    if (!sceName.empty()) schedule("LodNw", kLoadDelay);
    steps::spawn(w, SFX_PressedButton);
    auto& tweens = w.subsystem<mw::Tweens>();
    tweens.scaleBy(object(), kSquash, kFlat).duration(kPressSeconds);
    if (isTpHopper)
        tweens.scaleTo(object(), menu::kWideRest, kFlat).duration(kPressSeconds).delay(kRegrowDelay);
    else
        tweens.scaleBy(object(), kRegrow, kFlat).duration(kPressSeconds).delay(kRegrowDelay);
}

void ScrnNv::LodNw() { world().loadScene(sceName); }

} // namespace game
