#pragma once
// The OpenGL renderer: the scene through the main camera, then the interface on top, as the
// interface source describes it (none: no interface). It reads the world and never changes it. It draws into the current GL context (the window's),
// at the world's screen size. Nothing of GL shows here.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/DrawnFrame.h"
#include "platform/render/InterfaceDrawing.h"
#include "platform/render/Renderer.h"

namespace mw {

class GlRenderer final : public Renderer {
public:
    // The font labels are drawn in, unless the caller names another.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Needs a current context. Nothing, with `error` saying why, when its shaders do not
    // build on it; `openGlEs` says which shading language the context speaks.
    static std::unique_ptr<GlRenderer> create(bool openGlEs, std::string& error, InterfaceSource interface = {},
                                              const std::string& fontPath = kDefaultFont);
    ~GlRenderer() override;

    void render(World& world) override;
    // What the last frame drew, before it is shown (call it between render and the swap).
    // Logs one line either way: the file written, or why not.
    bool screenshot(const std::string& path) override;
    // Waits until the GPU has finished the frame, for timing it.
    void finish();

    // What the last frame drew, in plain numbers.
    DrawnFrame lastFrame() const;

    // Labels held as textures now (for the cache's tests).
    std::size_t cachedLabels() const;

private:
    struct Passes;
    GlRenderer(std::unique_ptr<Passes> passes, InterfaceSource interface);
    std::unique_ptr<Passes> passes_;
    InterfaceSource interface_;
    int width_ = 0, height_ = 0; // of the last frame
    InterfaceDrawing shownInterface_; // the last frame's, kept (with its room) for the next
};

} // namespace mw
