#include "platform/app/WindowedSession.h"

#include <malloc.h>

#include "platform/core/World.h"
#include "platform/render/GlRenderer.h"
#include "platform/ui/InterfaceItems.h"
#include "platform/ui/UiRect.h"

namespace mw {

namespace {

// The software rasteriser allocates and frees large buffers every frame. With glibc's default
// thresholds each frame hands that memory back to the system and faults it in again; keeping up
// to this much free memory (and serving blocks this large from the heap) ends the churn.
constexpr int kKeptFreeBytes = 32 << 20;
constexpr int kHeapBlockBytes = 16 << 20;

void keepFreedMemoryForFrames() {
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
}

} // namespace

std::unique_ptr<WindowedSession> WindowedSession::open(World& world, const WindowSettings& settings,
                                                       std::string& error) {
    keepFreedMemoryForFrames();
    std::unique_ptr<Window> window = Window::open(settings, error);
    if (!window) return nullptr;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::create(window->openGlEs(), error, interfaceItems);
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
