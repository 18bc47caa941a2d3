/*
 * Turns SDL events into the engine's own input events, one at a time and with no state kept
 * between calls. translateEvent branches on the event type, sets the fields that kind of event
 * uses, and returns nothing for kinds it does not handle. Mouse and touch both become pointer
 * events, placed through the caller's mapping. The fullscreen shortcut is a separate test on the
 * raw event; translateEvent still reports the same press as a KeyDown.
 */
#include "platform/window/EventTranslation.h"

namespace mw {

Key keyOf(const SDL_Keysym& key) {
    // Movement keys go by where they sit on the keyboard, so WASD is WASD on any layout; the
    // rest go by what they say.
    switch (key.scancode) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    default: break;
    }
    // Reached only when the scancode is none of the four above. On an AZERTY layout the key
    // labelled Z sits in the W place and gives W, while the key labelled W ends up as Other.
    switch (key.sym) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_p: return Key::P;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
    }
}

PadButton padButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    // Not dropped: translateEvent still reports the press and release, as Other.
    default: return PadButton::Other;
    }
}

bool isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keysym& key = event.key.keysym;
    // KMOD_ALT covers the left and right Alt keys, and other modifiers held with them do not
    // matter. F11 needs none.
    return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

namespace {

InputEvent pointer(InputEvent::Type type, Vec2 pixel, int index) {
    InputEvent e;
    e.type = type;
    e.pixel = pixel;
    e.pointer = index;
    return e;
}

InputEvent typed(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

std::optional<InputEvent> windowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return typed(InputEvent::Type::FocusLost);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return typed(InputEvent::Type::FocusGained);
    // Other window events, a resize among them, produce no input event.
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> translateEvent(const SDL_Event& event, const PixelMapping& mapping) {
    using Type = InputEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        // SDL can also report a touch as a mouse event under this id. The finger cases below
        // handle touches, so letting it through would deliver one tap twice, as pointer 0 and as a
        // finger.
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
        return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                       mapping.fromWindow(static_cast<float>(b.x), static_cast<float>(b.y)), 0);
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return pointer(Type::PointerMove, mapping.fromWindow(static_cast<float>(m.x), static_cast<float>(m.y)), 0);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Finger positions are fractions of the window, not pixels, hence the other mapping.
        // Keeping 30 bits of the id before adding 1 makes the index fit an int and stay above the
        // mouse's 0: id 5 becomes pointer 6.
        const SDL_TouchFingerEvent& f = event.tfinger;
        const Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                          : event.type == SDL_FINGERUP ? Type::PointerUp
                                                       : Type::PointerMove;
        // Finger ids are arbitrary numbers; the engine counts the mouse as 0 and fingers from 1.
        return pointer(type, mapping.fromNormalised(f.x, f.y), static_cast<int>(f.fingerId & 0x3fffffff) + 1);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        InputEvent e = typed(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
        e.key = keyOf(event.key.keysym);
        e.repeat = event.key.repeat != 0;
        e.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        return e;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        InputEvent e = typed(event.type == SDL_CONTROLLERBUTTONDOWN ? Type::PadDown : Type::PadUp);
        e.pad = padButtonOf(event.cbutton.button);
        return e;
    }
    case SDL_WINDOWEVENT: return windowEvent(event.window);
    case SDL_QUIT: return typed(Type::Quit);
    default: return std::nullopt;
    }
}

} // namespace mw
