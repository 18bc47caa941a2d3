#pragma once
// The window's icon (see IconPixels.h) as an SDL surface.
// Engine-private (it includes SDL).
#include <SDL.h>

namespace mw {

// A new RGBA surface the caller frees; null only when SDL is out of memory.
SDL_Surface* makeWindowIcon();

} // namespace mw
