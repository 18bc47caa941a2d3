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
    InterfacePass(Program program, const std::string& fontPath);
    void label(const InterfaceItem& item);
    void rectangle(Vec2 min, Vec2 size, Color colour);
    void textured(GLuint texture, Vec2 min, Vec2 size, Color colour);

    Program program_;
    TextCache text_;
    GLuint quadArray_ = 0, quadBuffer_ = 0;
    GLint rect_, screen_, colour_, textured_, glyphs_;
};

} // namespace mw::gl
