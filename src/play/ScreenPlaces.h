#pragma once
// Where the overlay panels and HUD bars go, in screen pixels from the bottom-left corner, with
// the integer divisions the layouts were drawn with (a quarter of 1001 is 250), and the slide
// that takes them there: only the named coordinate moves, the others keep the scene's.
#include "platform/core/Handles.h"

namespace game::screen {

// Parking places just off the top and bottom edges.
constexpr int aboveTop(int height) { return height + height / 4; }
constexpr int belowBottom(int height) { return -(height + height / 4); }

// An ease-out-expo slide of one coordinate; an empty reference slides nothing.
void slideY(const mw::ObjectRef& object, int y, double seconds);
void slideX(const mw::ObjectRef& object, int x, double seconds);

} // namespace game::screen
