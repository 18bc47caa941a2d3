#include "platform/app/WindowedSession.h"

#include "platform/core/World.h"
#include "platform/render/GlRenderer.h"
#include "platform/ui/UiRect.h"

namespace mw {

std::unique_ptr<WindowedSession> WindowedSession::open(World& world, const WindowSettings& settings,
                                                       std::string& error) {
    std::unique_ptr<Window> window = Window::open(settings, error);
    if (!window) return nullptr;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::create(window->openGlEs(), error);
    if (!renderer) {
        error = "the renderer cannot start on the '" + window->driver() + "' video driver: " + error;
        return nullptr;
    }
    world.setScreenSize(window->drawableWidth(), window->drawableHeight());
    resolveLayouts(world);
    return std::unique_ptr<WindowedSession>(new WindowedSession(std::move(window), std::move(renderer)));
}

WindowedSession::WindowedSession(std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)) {}

WindowedSession::~WindowedSession() = default;

Renderer& WindowedSession::renderer() { return *renderer_; }

void WindowedSession::present() { window_->swapBuffers(); }

} // namespace mw
