#pragma once
// Platform input in the engine's own words: what the window's event pump hands to the
// interface toolkit each frame. Pointer positions are screen pixels, origin bottom-left, y up,
// the same space interface elements are laid out in.
#include <vector>

#include "platform/core/Math.h"

namespace mw {

enum class Key { Up, Down, Left, Right, W, A, S, D, Enter, Space, Escape, P, F11, Other };

enum class PadButton { Up, Down, Left, Right, A, B, Start, Other };

struct InputEvent {
    enum class Type {
        PointerDown, // mouse button or finger down
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        PadDown,     // game-controller button
        PadUp,
        FocusLost,
        FocusGained,
        Resized,     // the drawable size in pixels changed
        Quit,        // the window was closed
    };
    Type type = Type::PointerMove;
    Vec2 pixel{0, 0};   // pointer events
    int pointer = 0;    // 0 for the mouse, finger index + 1 for touches
    Key key = Key::Other;
    bool repeat = false; // a key held down repeating
    bool alt = false;    // Alt held (Alt+Enter toggles full screen)
    PadButton pad = PadButton::Other;
    int width = 0, height = 0; // Resized
};

using InputEvents = std::vector<InputEvent>;

} // namespace mw
