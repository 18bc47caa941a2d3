#pragma once
// What a run with a window has that a headless one lacks: the window and its renderer. The
// application drives it once a frame:
//
//   app.handlePlatformInput(session.window().pollEvents())  // -> UiInput: clicks, drags, actions
//   world.frame(delta)
//   session.renderer().render(world), then any screenshot, then session.present()
//
// Tests drive it the same way, so what they check is what a player's clicks go through.
#include <memory>
#include <string>

#include "platform/window/Window.h"

namespace mw {

class GlRenderer;
class Renderer;
class World;

class WindowedSession {
public:
    // Opens the window and its renderer and gives the world the window's pixel size. Nothing,
    // with `error` saying why in one line, when there is no window to be had.
    static std::unique_ptr<WindowedSession> open(World& world, const WindowSettings& settings, std::string& error);
    ~WindowedSession();

    Renderer& renderer();
    void present();

    Window& window() { return *window_; }
    GlRenderer& glRenderer() { return *renderer_; }

private:
    WindowedSession(std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer);
    std::unique_ptr<Window> window_;
    // After the window, so it goes first: its GL objects live in the window's context.
    std::unique_ptr<GlRenderer> renderer_;
};

} // namespace mw
