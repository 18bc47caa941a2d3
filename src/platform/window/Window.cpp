#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/window/EventTranslation.h"
#include "platform/window/WindowIcon.h"

namespace mw {

namespace {

struct ContextKind {
    int profile, major, minor;
    const char* name;
};
// Desktop OpenGL first; OpenGL ES where a driver offers nothing else. The shaders are written
// for both.
constexpr ContextKind kContexts[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

// SDL quietly falls back to drawing nowhere when it finds no display. A player who asked
// for a window must hear about that rather than watch nothing; someone who asked for the
// offscreen driver by name gets it.
bool fellBackToNoDisplay(std::string_view driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool askedByName = asked && *asked;
    return !askedByName && (driver == "offscreen" || driver == "dummy");
}

// SDL's video and its GL library start with the first window and stay for the rest of the
// process. Closing the last window would otherwise unload the GL driver, and a driver
// unloaded and loaded again (a test opens many windows) is the least tried path there is;
// the leak checker also takes what an unloaded driver still pointed at for leaks. A game
// opens its window once anyway. "" once started, else why not.
std::string startVideo() {
    static bool started = false;
    if (started) return "";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no video device can be opened (") + SDL_GetError() + ")";
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    std::string error;
    if (fellBackToNoDisplay(driver))
        error = "no display to open a window on (SDL found only its '" + driver +
                "' driver); run with --headless, or with SDL_VIDEODRIVER=offscreen to draw without a display";
    else if (SDL_GL_LoadLibrary(nullptr) != 0)
        error = "no OpenGL window can be opened on the '" + driver + "' video driver (" + SDL_GetError() + ")";
    if (!error.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    started = true;
    return "";
}

// Controllers are a bonus: a machine without joystick support still plays from the keys.
void startGameControllers() {
    static bool started = false;
    if (started) return;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = true;
}

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    bool es = false;
    PixelMapping mapping;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;

    ~Impl() {
        for (auto& [id, pad] : controllers) SDL_GameControllerClose(pad);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    // True when the drawable size changed since the last look.
    bool refreshMapping() {
        const PixelMapping before = mapping;
        SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
        SDL_GL_GetDrawableSize(window, &mapping.drawableWidth, &mapping.drawableHeight);
        // A minimised window can report no area; keep the arithmetic away from zero.
        if (mapping.windowWidth <= 0 || mapping.windowHeight <= 0) mapping.windowWidth = mapping.windowHeight = 1;
        return mapping.drawableWidth != before.drawableWidth || mapping.drawableHeight != before.drawableHeight;
    }

    void addController(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
            controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    }

    void removeController(SDL_JoystickID id) {
        auto it = controllers.find(id);
        if (it == controllers.end()) return;
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    }
};

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
    error = startVideo();
    if (!error.empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->driver = SDL_GetCurrentVideoDriver();

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string tried;
    for (const ContextKind& kind : kContexts) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        if (impl->context) {
            impl->es = kind.profile == SDL_GL_CONTEXT_PROFILE_ES;
            break;
        }
        tried += std::string(tried.empty() ? "" : "; ") + kind.name + ": " + SDL_GetError();
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
    }
    if (!impl->context) {
        error = "no OpenGL window can be opened on the '" + impl->driver + "' video driver (" + tried + ")";
        return nullptr;
    }
    // The main loop paces frames to the game's target rate (100 in a stage), which a
    // 60 Hz vertical sync would cap; so no vsync.
    SDL_GL_SetSwapInterval(0);
    if (SDL_Surface* icon = makeWindowIcon()) {
        SDL_SetWindowIcon(impl->window, icon);
        SDL_FreeSurface(icon);
    }
    impl->refreshMapping();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

InputEvents Window::pollEvents() {
    InputEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            impl_->addController(event.cdevice.which);
            continue;
        }
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            impl_->removeController(event.cdevice.which);
            continue;
        }
        if (isFullscreenToggle(event)) {
            if (!event.key.repeat) setFullscreen(!fullscreen());
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && impl_->refreshMapping()) {
            InputEvent resized;
            resized.type = InputEvent::Type::Resized;
            resized.width = impl_->mapping.drawableWidth;
            resized.height = impl_->mapping.drawableHeight;
            events.push_back(resized);
        }
        if (auto translated = translateEvent(event, impl_->mapping)) events.push_back(*translated);
    }
    return events;
}

void Window::swapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void Window::startControllers() { startGameControllers(); }

int Window::drawableWidth() const { return impl_->mapping.drawableWidth; }
int Window::drawableHeight() const { return impl_->mapping.drawableHeight; }

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::setFullscreen(bool on) { SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

bool Window::openGlEs() const { return impl_->es; }
const std::string& Window::driver() const { return impl_->driver; }

} // namespace mw
