/*
 * Runs a press as a delayed scene load alongside two overlapping scale tweens.
 */
#include "frontend/ScrnNv.h"

#include "frontend/MenuScales.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr double kLoadDelay = 0.75;
constexpr float kSquash = 0.8f;
// Exactly what the squash took: by-tweens multiply, so the press ends where it began.
constexpr float kRegrow = 1 / kSquash;
constexpr double kPressSeconds = 0.2;
// Shorter than the squash: the regrow starts at 0.11 s while the squash runs until 0.2 s, and ends
// at 0.31 s, before the load at 0.75 s.
constexpr double kRegrowDelay = 0.11;
} // namespace

// Taken at creation, before a press or cursor can change the scale.
void ScrnNv::awake() { restScale_ = object().localScale(); }

void ScrnNv::ldScen() {
    mw::World& w = world();
    // The delay below counts game time, so at time scale 0 it would not run out.
    if (w.time().timeScale != 1) w.time().timeScale = 1;
    if (!sceName.empty()) schedule("LodNw", kLoadDelay);
    steps::spawn(w, SFX_PressedButton);
    auto& tweens = w.subsystem<mw::Tweens>();
    tweens.scaleBy(object(), kSquash, menu::kFlat).duration(kPressSeconds);
    if (isTpHopper)
        tweens.scaleTo(object(), restScale_, menu::kFlat).duration(kPressSeconds).delay(kRegrowDelay);
    else
        tweens.scaleBy(object(), kRegrow, menu::kFlat).duration(kPressSeconds).delay(kRegrowDelay);
}

void ScrnNv::LodNw() { world().loadScene(sceName); }

} // namespace game
