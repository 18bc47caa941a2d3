#pragma once
// The timings that more than one part of stage play keeps to, so that they stay the same.
#include "platform/core/Math.h"

namespace game::timings {

// A stage's start: the entry frog at 6 s, the frog in play at 6.6 s (the clock starts), the
// pause button listening from 7 s, when the camera's pan-in ends; the camera takes the frog up
// at 7.9 s, once it has landed.
inline constexpr double kEntryFrogDelay = 6.0;
inline constexpr double kFirstFrogDelay = 6.6;
inline constexpr double kFirstPauseDelay = 7.0;
inline constexpr double kPanInSeconds = 7;
inline constexpr double kFirstFindDelay = 7.9;

// After a death or a filled goal the stage manager sends the next frog this much later, and
// the camera looks for it then (the spawn, scheduled first, runs first).
inline constexpr double kNextFrogDelay = 2.0;

// An end-of-stage panel (the clear's or the game over's): the light takes the panel's colour
// and the HUD bars leave the screen while the panel slides in.
inline constexpr double kOverlayLightSeconds = 1.0;
inline constexpr double kBarsLeaveSeconds = 1.0;
inline constexpr double kPanelInSeconds = 0.5;

// A goal frog spins when its frog fills the slot, and every goal frog again at the clear
// (easing out).
inline constexpr mw::Vec3 kGoalFrogSpin{0, 4, 0}; // turns
inline constexpr double kGoalFrogSpinSeconds = 1.5;

} // namespace game::timings
