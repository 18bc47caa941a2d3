#pragma once
// The rest scales of the menu's buttons (x, y; z is left alone): the three wide ones, to which
// the cursor restores them, and the smaller fourth. The title scene gives its buttons these.
#include "platform/core/Math.h"

namespace game::menu {

inline constexpr mw::Vec3 kWideRest{2.6f, 8.6f, 1};
inline constexpr mw::Vec3 kSmallRest{0.9f, 2.9f, 1};

} // namespace game::menu
