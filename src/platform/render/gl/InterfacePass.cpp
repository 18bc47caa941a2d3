/*
 * Draws rectangles and labels as one shared unit quad, placed by uniforms. Each frame draw sets
 * the blending state and both programs' screen size, then walks the items in order, sending labels
 * through the text cache to textured() and the rest to rectangle(). Both go through use(), which
 * relies on inUse_ naming the program that is really bound.
 */
#include "platform/render/gl/InterfacePass.h"

#include <cmath>

#include "platform/render/gl/Shaders.h"

namespace mw::gl {

std::unique_ptr<InterfacePass> InterfacePass::create(bool openGlEs, const std::string& fontPath, std::string& error) {
    Program text = Program::build(openGlEs, shaders::kInterfaceVertex, shaders::kInterfaceTextFragment, error);
    if (!text.id()) return nullptr;
    Program plain = Program::build(openGlEs, shaders::kInterfaceVertex, shaders::kInterfacePlainFragment, error);
    if (!plain.id()) return nullptr;
    return std::unique_ptr<InterfacePass>(new InterfacePass(std::move(text), std::move(plain), fontPath));
}

// Locations stay fixed once a program is linked, so they are looked up once. A uniform the program
// lacks gives -1.
InterfacePass::Shading::Shading(Program p) : program(std::move(p)) {
    rect = program.uniform("uRect");
    screen = program.uniform("uScreen");
    colour = program.uniform("uColour");
    glyphs = program.uniform("uGlyphs");
}

InterfacePass::InterfacePass(Program text, Program plain, const std::string& fontPath)
    : textShading_(std::move(text)), plainShading_(std::move(plain)), text_(fontPath) {
    // The unit square as two triangles; each draw passes its own corner and size in uRect.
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
        // With no depth test, later items cover earlier ones.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives
        // 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Shading* shading : {&textShading_, &plainShading_}) {
            // Bound without asking inUse_, which may be out of date if another program was used
            // since the last frame. The loop ends with the plain program bound and recorded.
            glUseProgram(shading->program.id());
            glUniform2f(shading->screen, static_cast<float>(width), static_cast<float>(height));
            glUniform1i(shading->glyphs, 0); // the plain one has none: a location of -1 is ignored
            inUse_ = shading;
        }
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
    // Called even when the size is empty and nothing was drawn.
    text_.endFrame();
}

void InterfacePass::label(const InterfaceItem& item) {
    const TextCache::Label* shown = text_.get(item.text, item.pixelSize, item.wrapWidth, item.alignment);
    if (!shown) return;
    const Vec2 size(static_cast<float>(shown->width), static_cast<float>(shown->height));
    float x = item.min.x;
    // In an area from x 100 to 300, a label 80 wide starts at 160 when centred, 220 when
    // right-aligned and 100 when left-aligned. In an area of a single point, centring puts half
    // the label on each side.
    if (item.alignment == TextAlignment::Center) x = (item.min.x + item.max.x - size.x) / 2;
    if (item.alignment == TextAlignment::Right) x = item.max.x - size.x;
    const float y = (item.min.y + item.max.y - size.y) / 2;
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    textured(shown->texture, {std::round(x), std::round(y)}, size, item.colour);
}

void InterfacePass::rectangle(Vec2 min, Vec2 size, Color colour) {
    // Written as negations so that a NaN is turned away too, as are empty and negative sizes.
    if (!(colour.a > 0) || !(size.x > 0) || !(size.y > 0)) return;
    use(plainShading_);
    glUniform4f(plainShading_.rect, min.x, min.y, size.x, size.y);
    glUniform4f(plainShading_.colour, colour.r, colour.g, colour.b, colour.a);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void InterfacePass::textured(GLuint texture, Vec2 min, Vec2 size, Color colour) {
    if (!(colour.a > 0)) return;
    use(textShading_);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(textShading_.rect, min.x, min.y, size.x, size.y);
    glUniform4f(textShading_.colour, colour.r, colour.g, colour.b, colour.a);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void InterfacePass::use(const Shading& shading) {
    // Saves a program switch between neighbouring items of the same kind. A glUseProgram elsewhere
    // in this class must update inUse_ too, or this would skip a switch that is needed.
    if (inUse_ == &shading) return;
    glUseProgram(shading.program.id());
    inUse_ = &shading;
}

} // namespace mw::gl
