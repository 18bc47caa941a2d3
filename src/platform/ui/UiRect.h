#pragma once
// Where an interface element sits on screen. Layouts are written for a screen 720 pixels
// high and scale with the real screen's height, so a HUD keeps its proportions on any
// window. The element's own anchor point sits on its parent's anchor point (the screen's, or
// the rectangle of a parent object's UiRect), moved by the offset: a "topRight" element with
// offset (-20, -20) keeps its top-right corner 20 reference pixels in from the top-right.
//
// Screen pixels have their origin at the bottom left, y up. Once laid out, the object's
// position (x, y) is the centre of the element's rectangle, so moving the object moves the
// element by that many pixels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class SceneObject;
class World;

class UiRect : public Component {
public:
    static constexpr float kReferenceHeight = 720;

    std::string anchor = "center";
    Vec2 offset{0, 0};   // x, y in reference pixels from the anchor
    Vec2 size{100, 100}; // width, height in reference pixels
    // A further move to the right, as a share of the screen's width rather than in reference
    // pixels: for an element that must keep a place worked out from the width, such as the
    // centre of the screen inside a panel that code puts a seventh of the width left of it.
    float widthShift = 0;

    static void bind(Fields<UiRect>& f) {
        f.field("anchor", &UiRect::anchor)
            .field("offset", &UiRect::offset)
            .field("size", &UiRect::size)
            .field("widthShift", &UiRect::widthShift);
    }

    // Moves the object for a screen of this size. Under a parent with a UiRect it sets the
    // local position (the parent's centre is the origin); otherwise the world position. The
    // object's z stays as it was. An unknown anchor is logged and replaced by "center".
    void resolveLayout(int screenWidth, int screenHeight);
    // The size in screen pixels, as of the last layout.
    Vec2 pixelSize() const { return size * scale_; }
    // Screen pixels per reference pixel, as of the last layout.
    float scale() const { return scale_; }

    // Where an anchor lies in a rectangle, from (0, 0) at the bottom left to (1, 1) at the
    // top right; nothing for a name that is not an anchor.
    static std::optional<Vec2> anchorFraction(std::string_view name);

    void awake() override;

private:
    float scale_ = 1;
};

// Lays out every element in the world again, shown or hidden: after the screen has resized.
// An element that code had moved somewhere else (a slid-in panel, a left-handed move) is back
// at its anchored place afterwards; such code watches layoutRound and places it again.
void resolveLayouts(World& world);

// How many times resolveLayouts has run on this world: 0 until the first re-layout. (The
// layout each element gets as it wakes does not count.)
int layoutRound(World& world);

// For code that places things itself and must place them again after a re-layout: tells, each
// frame, whether one has run since it started watching or last said so. It keeps the address of
// the world's count (which lives as long as the world), as a subsystem look-up hashes its type.
class LayoutWatch {
public:
    void start(World& world);
    bool changed() {
        if (!count_ || *count_ == seen_) return false;
        seen_ = *count_;
        return true;
    }

private:
    const int* count_ = nullptr;
    int seen_ = 0;
};

// Lays out the elements of one object and everything under it again, parents first.
void resolveLayoutsUnder(SceneObject& root);

} // namespace mw
