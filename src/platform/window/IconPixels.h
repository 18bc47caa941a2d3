#pragma once
// The game's icon as plain pixels: a frog's face in a few greens, drawn in code so no picture
// file has to ship. The window sets it as its icon; the build writes it as the desktop icon.
#include <cstdint>
#include <vector>

namespace mw {

// Side of the drawn pattern in pixels before scaling.
constexpr int kIconPatternSide = 16;

// RGBA pixels, four bytes each, rows from the top down, of an icon `scale` times the pattern's
// side on each axis (scale 2 gives 32 x 32).
std::vector<std::uint8_t> iconPixels(int scale);

} // namespace mw
