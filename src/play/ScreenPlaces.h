#pragma once
// Where the overlay panels and HUD bars go, in screen pixels from the bottom-left corner, with
// the integer divisions the layouts were drawn with (a quarter of 1001 is 250), and the slide
// that takes them there: only the named coordinate moves, the others keep the scene's.
#include "platform/core/Handles.h"

namespace game::screen {

// Parking places just off the top and bottom edges.
constexpr int aboveTop(int height) { return height + height / 4; }
constexpr int belowBottom(int height) { return -(height + height / 4); }

// An ease-out-expo slide of one coordinate; an empty reference slides nothing. A slide of 0 s
// puts the object there at once, dropping a slide still on its way: that is how a panel is put
// back after the interface has been laid out again for another screen size.
void slideY(const mw::ObjectRef& object, int y, double seconds);
void slideX(const mw::ObjectRef& object, int x, double seconds);

// A HUD bar is a plain object whose laid-out elements are placed for the bar at rest. After a
// new layout they stand on the screen again wherever the bar is, so a bar parked off the
// screen is put at rest, its elements are laid out for it, and then it is parked at y at once.
void parkBar(const mw::ObjectRef& bar, float restY, int y);

} // namespace game::screen
