#pragma once
// The interface, drawn over the scene in screen pixels (origin bottom left) in the order the
// interface is laid out: roots in creation order, each followed by its children, so a child
// covers its panel. Images and buttons are rectangles of their colour, sliders a track with a
// filled part and a handle, labels their text; every colour is faded by the canvas groups
// above the element. Engine-private (it includes GL).
#include <memory>
#include <set>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/TextCache.h"

namespace mw {
class SceneObject;
class Slider;
class Text;
class UiRect;
class World;
struct PixelRect;
} // namespace mw

namespace mw::gl {

class InterfacePass {
public:
    static std::unique_ptr<InterfacePass> create(bool openGlEs, const std::string& fontPath, std::string& error);
    ~InterfacePass();
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    void draw(World& world, int width, int height);
    const TextCache& text() const { return text_; }

private:
    InterfacePass(Program program, const std::string& fontPath);
    void element(SceneObject& object, float screenScale);
    void slider(const Slider& slider, const PixelRect& area, float alpha);
    void label(const Text& text, const UiRect* rect, const SceneObject& object, float screenScale, float alpha);
    void rectangle(Vec2 min, Vec2 size, Color colour);
    void textured(GLuint texture, Vec2 min, Vec2 size, Color colour);
    void reportSpriteOnce(const SceneObject& object, const std::string& sprite);

    Program program_;
    TextCache text_;
    GLuint quadArray_ = 0, quadBuffer_ = 0;
    GLint rect_, screen_, colour_, textured_, glyphs_;
    std::set<std::string> reportedSprites_;
};

} // namespace mw::gl
