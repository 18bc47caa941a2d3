#pragma once
// The window's icon, drawn in code so no picture file has to ship or be found: a frog's face
// in a few greens. Engine-private (it includes SDL).
#include <SDL.h>

namespace mw {

// A new RGBA surface the caller frees; null only when SDL is out of memory.
SDL_Surface* makeWindowIcon();

} // namespace mw
