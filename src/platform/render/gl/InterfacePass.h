#pragma once
// The interface, drawn over the scene in screen pixels (origin bottom left): the rectangles
// and labels of an InterfaceDrawing, in its order. Engine-private (it includes GL).
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/InterfaceDrawing.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/TextCache.h"

namespace mw::gl {

class InterfacePass {
public:
    static std::unique_ptr<InterfacePass> create(bool openGlEs, const std::string& fontPath, std::string& error);
    ~InterfacePass();
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    void draw(const InterfaceDrawing& items, int width, int height);
    const TextCache& text() const { return text_; }

private:
    // One of the pass's two programs (text, plain rectangles) and where its uniforms are.
    struct Shading {
        Program program;
        GLint rect = -1, screen = -1, colour = -1, glyphs = -1;
        explicit Shading(Program p);
    };

    InterfacePass(Program text, Program plain, const std::string& fontPath);
    void label(const InterfaceItem& item);
    void rectangle(Vec2 min, Vec2 size, Color colour);
    void textured(GLuint texture, Vec2 min, Vec2 size, Color colour);
    void use(const Shading& shading);

    Shading textShading_, plainShading_;
    TextCache text_;
    GLuint quadArray_ = 0, quadBuffer_ = 0;
    const Shading* inUse_ = nullptr;
};

} // namespace mw::gl
