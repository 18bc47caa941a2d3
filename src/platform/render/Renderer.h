#pragma once
// What the application needs of a renderer. The null renderer serves headless runs: it draws
// nothing and takes no screenshots.
#include <string>

namespace mw {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(World& world) = 0;
    // Writes what the last frame showed as a PNG; false when this renderer cannot.
    virtual bool screenshot(const std::string& /*path*/) { return false; }
};

class NullRenderer final : public Renderer {
public:
    void render(World&) override {}
};

} // namespace mw
