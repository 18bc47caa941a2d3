#pragma once
// How a surface is shaded. A value, so code can keep one aside and put it back later (a
// death flash swaps in red and then restores what the icon had).
#include <string>

#include "platform/core/Math.h"

namespace mw {

struct Material {
    std::string name;  // for the state dump and for the renderer to batch by; may be empty
    Color colour;      // alpha below 1 draws the surface blended
    bool unlit = false; // ignores the light: HUD icons and glowing things keep their colour

    bool operator==(const Material&) const = default;
};

} // namespace mw
