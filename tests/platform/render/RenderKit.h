#pragma once
// What the drawing tests share: a window on SDL's offscreen driver (EGL on the software
// rasteriser, no display needed), and screenshots read back as pictures. The input tests of
// tests/platform/app use it too.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/WindowedSession.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace rendertest {

// Must run before SDL starts its video; each test program is a process of its own.
inline void useOffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

// A window of this size, or a failed test that says why (a machine without the offscreen
// driver or EGL gets told so instead of a crash).
inline std::unique_ptr<mw::WindowedSession> openOffscreen(mw::World& world, int width = 1280, int height = 720) {
    useOffscreenVideo();
    mw::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    std::string error;
    auto session = mw::WindowedSession::open(world, settings, error);
    EXPECT_TRUE(session) << "no offscreen window (SDL_VIDEODRIVER=offscreen needs SDL's offscreen driver and EGL "
                            "with Mesa): "
                         << error;
    return session;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(const Rgb& o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

inline Rgb rgbOf(float r, float g, float b) {
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {byte(r), byte(g), byte(b)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG read back; pixels are addressed as the interface lays out, from the bottom left.
class Picture {
public:
    explicit Picture(const std::string& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
        if (data) {
            pixels_.assign(data, data + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
            stbi_image_free(data);
        }
    }
    bool loaded() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Draws one frame and saves it; the picture of it.
inline Picture shoot(mw::World& world, mw::WindowedSession& session, const std::string& path) {
    session.renderer().render(world);
    EXPECT_TRUE(session.renderer().screenshot(path));
    session.present();
    return Picture(path);
}

} // namespace rendertest
