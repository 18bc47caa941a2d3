#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 where that
// is all there is), and the pump that turns the platform's events into the engine's
// InputEvents. Nothing of SDL or GL shows here, so game code may include it.
//
// Full-screen toggles (F11, Alt+Enter) are the window's own business: pollEvents() carries
// them out and does not pass those key presses on. SDL's video, once started for the first
// window, stays started for the rest of the process.
#include <memory>
#include <string>

#include "platform/window/InputEvents.h"

namespace mw {

struct WindowSettings {
    std::string title = "Marshwick";
    int width = 1280; // in window coordinates; a high-DPI screen gives more drawable pixels
    int height = 720;
    bool fullscreen = false;
};

class Window {
public:
    // Nothing, with `error` saying why in one line, when no window with a GL context can be
    // had: no display, a video driver without OpenGL, a context that cannot be made.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Every platform event since the last call, in the engine's words: pointer positions in
    // drawable pixels with the origin at the bottom left.
    InputEvents pollEvents();
    void swapBuffers();
    // Starts looking for game controllers; those found are announced to the next poll. Called
    // once the first frame is shown, since the device scan is time that frame need not wait
    // for; until then only the keys and the pointer are read.
    void startControllers();

    // The size the renderer draws at, in pixels.
    int drawableWidth() const;
    int drawableHeight() const;

    bool fullscreen() const;
    void setFullscreen(bool on);

    // The context is OpenGL ES rather than desktop OpenGL (shaders pick their version line).
    bool openGlEs() const;
    // The SDL video driver in use: "x11", "wayland", "offscreen", ...
    const std::string& driver() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace mw
