#pragma once
// SDL's events in the engine's words. Engine-private (it includes SDL): only the window uses
// it, and the tests of the translation.
#include <SDL.h>

#include <optional>

#include "platform/window/InputEvents.h"
#include "platform/window/PixelMapping.h"

namespace mw {

// Nothing for events the engine has no word for (and for the mouse events SDL makes up from
// touches, which arrive as touches too). Resizes are not among them: the window compares its
// drawable size itself, since a move to a screen of another density changes it too.
std::optional<InputEvent> translateEvent(const SDL_Event& event, const PixelMapping& mapping);

Key keyOf(const SDL_Keysym& key);
PadButton padButtonOf(Uint8 button);

// F11, or Enter with Alt held: the full-screen toggle.
bool isFullscreenToggle(const SDL_Event& event);

} // namespace mw
