#pragma once
// The rest scales of the menu's buttons (x, y; z is left alone): the three wide ones, to which
// the cursor restores them, and the smaller fourth. The title scene gives its buttons these.
// And the axes every scale tween of the menu touches.
#include "platform/core/Math.h"
#include "platform/tween/Axis.h"

namespace game::menu {

inline constexpr mw::Vec3 kWideRest{2.6f, 8.6f, 1};
inline constexpr mw::Vec3 kSmallRest{0.9f, 2.9f, 1};
inline constexpr mw::Axis kFlat = mw::Axis::X | mw::Axis::Y;

} // namespace game::menu
