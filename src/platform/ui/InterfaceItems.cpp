#include "platform/ui/InterfaceItems.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiRect.h"

namespace mw {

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

// Sprites are not drawn yet; each is said once per run, not once per frame.
void reportSpriteOnce(const SceneObject& object, const std::string& sprite) {
    static std::set<std::string> reported;
    if (!reported.insert(sprite).second) return;
    logLine("Image on '" + object.name() + "': sprite '" + sprite +
            "' is not drawn (the renderer draws plain colours so far); showing its colour");
}

class Collector {
public:
    explicit Collector(float screenScale) : screenScale_(screenScale) {}

    void element(const SceneObject& object) {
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
                const Color colour =
                    image && button ? times(image->colour, button->colour) : image ? image->colour : button->colour;
                if (image && !image->sprite.empty()) reportSpriteOnce(object, image->sprite);
                rectangle(area.min, area.max - area.min, faded(colour, alpha));
            }
            if (bar) slider(*bar, area, alpha);
        }
        if (text) label(*text, rect, object, rect ? rect->scale() : screenScale_, alpha);
    }

    InterfaceDrawing items;

private:
    void slider(const Slider& bar, const PixelRect& area, float alpha) {
        const Vec2 size = area.max - area.min;
        const float trackHeight = size.y * kTrackShare;
        const Vec2 trackMin(area.min.x, area.min.y + (size.y - trackHeight) / 2);
        const float filled = size.x * bar.value();
        rectangle(trackMin, {size.x, trackHeight}, faded(kTrack, alpha));
        rectangle(trackMin, {filled, trackHeight}, faded(kFill, alpha));
        const float handleWidth = size.y * kHandleShare;
        rectangle({area.min.x + filled - handleWidth / 2, area.min.y}, {handleWidth, size.y}, faded(kHandle, alpha));
    }

    void label(const Text& text, const UiRect* rect, const SceneObject& object, float scale, float alpha) {
        InterfaceItem item;
        item.kind = InterfaceItem::Kind::Label;
        const Vec3 at = object.position();
        item.min = item.max = {at.x, at.y};
        if (rect) {
            const PixelRect area = screenRect(*rect);
            item.min = area.min;
            item.max = area.max;
            item.wrapWidth = std::max(0, static_cast<int>(std::lround(area.width())));
        }
        item.colour = faded(text.colour, alpha);
        item.text = text.text;
        // Text grows with the object's height, as its rectangle does.
        item.pixelSize = static_cast<int>(std::lround(text.fontSize * scale * std::fabs(object.lossyScale().y)));
        if (item.pixelSize <= 0) return;
        item.alignment = text.align();
        items.push_back(std::move(item));
    }

    void rectangle(Vec2 min, Vec2 size, Color colour) {
        if (!(colour.a > 0) || !(size.x > 0) || !(size.y > 0)) return;
        InterfaceItem item;
        item.min = min;
        item.max = min + size;
        item.colour = colour;
        items.push_back(std::move(item));
    }

    float screenScale_;
};

} // namespace

InterfaceDrawing interfaceItems(World& world) {
    Collector collector(static_cast<float>(world.screenHeight()) / UiRect::kReferenceHeight);
    for (SceneObject* object : drawOrder(world))
        if (object->activeInHierarchy()) collector.element(*object);
    return std::move(collector.items);
}

} // namespace mw
