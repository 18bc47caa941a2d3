#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/PngWriter.h"
#include "platform/render/gl/InterfacePass.h"
#include "platform/render/gl/ScenePass.h"

namespace mw {

struct GlRenderer::Passes {
    std::unique_ptr<gl::ScenePass> scene;
    std::unique_ptr<gl::InterfacePass> interface;
    // Set when the last frame's drawing was queued; passed once the GPU has drawn it.
    GLsync lastFrameDrawn = nullptr;

    ~Passes() {
        if (lastFrameDrawn) glDeleteSync(lastFrameDrawn);
    }

    // At most one frame is queued behind the one being drawn. A driver that does not wait at
    // the swap (a software rasteriser with no screen behind it) would otherwise let the game
    // run frames ahead, each queued with its own copy of the frame's geometry and state:
    // hundreds of megabytes, and input seen that much later.
    void waitForLastFrame() {
        if (!lastFrameDrawn) return;
        constexpr GLuint64 kPatienceNs = 100'000'000;
        GLenum status = GL_TIMEOUT_EXPIRED;
        while (status == GL_TIMEOUT_EXPIRED) status = glClientWaitSync(lastFrameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
        glDeleteSync(lastFrameDrawn);
        lastFrameDrawn = nullptr;
    }
};

std::unique_ptr<GlRenderer> GlRenderer::create(bool openGlEs, std::string& error, InterfaceSource interface,
                                               const std::string& fontPath) {
    auto passes = std::make_unique<Passes>();
    passes->scene = gl::ScenePass::create(openGlEs, error);
    if (!passes->scene) return nullptr;
    passes->interface = gl::InterfacePass::create(openGlEs, fontPath, error);
    if (!passes->interface) return nullptr;
    logLine(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(passes), std::move(interface)));
}

GlRenderer::GlRenderer(std::unique_ptr<Passes> passes, InterfaceSource interface)
    : passes_(std::move(passes)), interface_(std::move(interface)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::render(World& world) {
    passes_->waitForLastFrame();
    width_ = world.screenWidth();
    height_ = world.screenHeight();
    passes_->scene->draw(world, width_, height_);
    if (interface_)
        shownInterface_ = interface_(world);
    else
        shownInterface_.clear();
    passes_->interface->draw(shownInterface_, width_, height_);
    passes_->lastFrameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

DrawnFrame GlRenderer::lastFrame() const {
    DrawnFrame frame;
    frame.width = width_;
    frame.height = height_;
    passes_->scene->describe(frame);
    frame.interface = shownInterface_;
    return frame;
}

bool GlRenderer::screenshot(const std::string& path) {
    std::string error;
    if (width_ <= 0 || height_ <= 0) {
        logLine("screenshot: nothing has been drawn yet; '" + path + "' not written");
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The frame is opaque on screen whatever alpha the blending left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (!writePng(path, width_, height_, pixels, error)) {
        logLine("screenshot: " + error);
        return false;
    }
    logLine("screenshot: wrote '" + path + "' (" + std::to_string(width_) + "x" + std::to_string(height_) + ")");
    return true;
}

void GlRenderer::finish() { glFinish(); }

std::size_t GlRenderer::cachedLabels() const { return passes_->interface->text().size(); }

} // namespace mw
