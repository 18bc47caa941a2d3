#include "platform/render/gl/InterfacePass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/gl/Shaders.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiRect.h"

namespace mw::gl {

namespace {

// A slider has no colours of its own in a scene: a dark groove, a green fill up to the value
// and a pale handle read well over both the scene and a panel.
constexpr Color kTrack{0.06f, 0.09f, 0.07f, 0.55f};
constexpr Color kFill{0.47f, 0.80f, 0.32f, 1};
constexpr Color kHandle{0.97f, 0.97f, 0.92f, 1};
constexpr float kTrackShare = 0.36f;  // of the slider's height
constexpr float kHandleShare = 0.55f; // handle width, of the slider's height

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

template <class C> const C* enabledOn(const SceneObject& object) {
    const C* c = object.getComponent<C>();
    return c && c->enabled() ? c : nullptr;
}

} // namespace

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

void InterfacePass::draw(World& world, int width, int height) {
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
        const float screenScale = static_cast<float>(height) / UiRect::kReferenceHeight;
        for (SceneObject* object : drawOrder(world))
            if (object->activeInHierarchy()) element(*object, screenScale);
        glBindVertexArray(0);
    }
    text_.endFrame();
}

void InterfacePass::element(SceneObject& object, float screenScale) {
    const Image* image = enabledOn<Image>(object);
    const Button* button = enabledOn<Button>(object);
    const Slider* bar = enabledOn<Slider>(object);
    const Text* text = enabledOn<Text>(object);
    if (!image && !button && !bar && !text) return;
    const float alpha = effectiveAlpha(object);
    if (!(alpha > 0)) return;

    const UiRect* rect = enabledOn<UiRect>(object);
    if (rect) {
        const PixelRect area = screenRect(*rect);
        // A button tints the image it sits on, as a button's graphic is; alone it is its colour.
        if (image || button) {
            const Color colour = image && button ? times(image->colour, button->colour) : image ? image->colour : button->colour;
            if (image && !image->sprite.empty()) reportSpriteOnce(object, image->sprite);
            rectangle(area.min, area.max - area.min, faded(colour, alpha));
        }
        if (bar) slider(*bar, area, alpha);
    }
    if (text) label(*text, rect, object, rect ? rect->scale() : screenScale, alpha);
}

void InterfacePass::slider(const Slider& bar, const PixelRect& area, float alpha) {
    const Vec2 size = area.max - area.min;
    const float trackHeight = size.y * kTrackShare;
    const Vec2 trackMin(area.min.x, area.min.y + (size.y - trackHeight) / 2);
    const float filled = size.x * bar.value();
    rectangle(trackMin, {size.x, trackHeight}, faded(kTrack, alpha));
    rectangle(trackMin, {filled, trackHeight}, faded(kFill, alpha));
    const float handleWidth = size.y * kHandleShare;
    rectangle({area.min.x + filled - handleWidth / 2, area.min.y}, {handleWidth, size.y}, faded(kHandle, alpha));
}

void InterfacePass::label(const Text& text, const UiRect* rect, const SceneObject& object, float scale, float alpha) {
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    const Vec3 at = object.position();
    PixelRect area{{at.x, at.y}, {at.x, at.y}};
    if (rect) area = screenRect(*rect);
    const int wrapWidth = rect ? std::max(0, static_cast<int>(std::lround(area.width()))) : 0;
    const TextAlignment alignment = text.align();
    const TextCache::Label* shown = text_.get(text.text, pixelSize, wrapWidth, alignment);
    if (!shown) return;
    const Vec2 size(static_cast<float>(shown->width), static_cast<float>(shown->height));
    float x = area.min.x;
    if (alignment == TextAlignment::Center) x = (area.min.x + area.max.x - size.x) / 2;
    if (alignment == TextAlignment::Right) x = area.max.x - size.x;
    const float y = (area.min.y + area.max.y - size.y) / 2;
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    textured(shown->texture, {std::round(x), std::round(y)}, size, faded(text.colour, alpha));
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

void InterfacePass::reportSpriteOnce(const SceneObject& object, const std::string& sprite) {
    if (!reportedSprites_.insert(sprite).second) return;
    logLine("Image on '" + object.name() + "': sprite '" + sprite +
            "' is not drawn (the renderer draws plain colours so far); showing its colour");
}

} // namespace mw::gl
