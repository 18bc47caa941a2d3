#pragma once
// Moving the menu selection with the direction keys: from the selected button to the nearest
// button the player could press, in that direction on screen.
#include "platform/core/Handles.h"
#include "platform/core/Math.h"

namespace mw {

class World;

// The button to select after a step in `direction` (a unit screen vector, y up) from `from`.
// Only buttons that are active and interactable count, measured centre to centre. A candidate
// must lie ahead of the selected one, more than a pixel along the direction; the nearest wins,
// where a pixel off to the side counts as two along the way. So the button below in the same
// column beats one in the next column, yet a lone button far off to the side is still reached
// when nothing is straight ahead. Ties go to the one earlier in draw order. When `from` is empty, gone or hidden,
// the first such button in draw order is chosen. Empty when there is nowhere to go.
ObjectRef navigate(const World& world, ObjectRef from, Vec2 direction);

} // namespace mw
