#include "platform/render/gl/InterfacePass.h"

#include <cmath>

#include "platform/render/gl/Shaders.h"

namespace mw::gl {

std::unique_ptr<InterfacePass> InterfacePass::create(bool openGlEs, const std::string& fontPath, std::string& error) {
    Program program = Program::build(openGlEs, shaders::kInterfaceVertex, shaders::kInterfaceFragment, error);
    if (!program.id()) return nullptr;
    return std::unique_ptr<InterfacePass>(new InterfacePass(std::move(program), fontPath));
}

InterfacePass::InterfacePass(Program program, const std::string& fontPath)
    : program_(std::move(program)), text_(fontPath) {
    rect_ = program_.uniform("uRect");
    screen_ = program_.uniform("uScreen");
    colour_ = program_.uniform("uColour");
    textured_ = program_.uniform("uTextured");
    glyphs_ = program_.uniform("uGlyphs");
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &quadArray_);
    glGenBuffers(1, &quadBuffer_);
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

InterfacePass::~InterfacePass() {
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteVertexArrays(1, &quadArray_);
}

void InterfacePass::draw(const InterfaceDrawing& items, int width, int height) {
    if (width > 0 && height > 0) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_.id());
        glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
        glUniform1i(glyphs_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(quadArray_);
        for (const InterfaceItem& item : items) {
            if (item.kind == InterfaceItem::Kind::Label)
                label(item);
            else
                rectangle(item.min, item.max - item.min, item.colour);
        }
        glBindVertexArray(0);
    }
    text_.endFrame();
}

void InterfacePass::label(const InterfaceItem& item) {
    const TextCache::Label* shown = text_.get(item.text, item.pixelSize, item.wrapWidth, item.alignment);
    if (!shown) return;
    const Vec2 size(static_cast<float>(shown->width), static_cast<float>(shown->height));
    float x = item.min.x;
    if (item.alignment == TextAlignment::Center) x = (item.min.x + item.max.x - size.x) / 2;
    if (item.alignment == TextAlignment::Right) x = item.max.x - size.x;
    const float y = (item.min.y + item.max.y - size.y) / 2;
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    textured(shown->texture, {std::round(x), std::round(y)}, size, item.colour);
}

void InterfacePass::rectangle(Vec2 min, Vec2 size, Color colour) {
    if (!(colour.a > 0) || !(size.x > 0) || !(size.y > 0)) return;
    glUniform1f(textured_, 0);
    glUniform4f(rect_, min.x, min.y, size.x, size.y);
    glUniform4f(colour_, colour.r, colour.g, colour.b, colour.a);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void InterfacePass::textured(GLuint texture, Vec2 min, Vec2 size, Color colour) {
    if (!(colour.a > 0)) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1f(textured_, 1);
    glUniform4f(rect_, min.x, min.y, size.x, size.y);
    glUniform4f(colour_, colour.r, colour.g, colour.b, colour.a);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

} // namespace mw::gl
