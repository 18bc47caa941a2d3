#pragma once
// What the pointer is over. Buttons and sliders catch the pointer; labels and images do not.
// Where elements overlap, the one drawn last (the topmost) catches it. An element on an
// inactive object, a disabled one, or one under a group that lets raycasts through, is passed
// over as if it were not there. A button that cannot be pressed just now still catches the
// pointer, so a greyed-out button never lets a press through to what lies beneath it.
#include <vector>

#include "platform/core/Math.h"

namespace mw {

class Button;
class SceneObject;
class Slider;
class UiRect;
class World;

struct PixelRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    bool contains(Vec2 pixel) const {
        return pixel.x >= min.x && pixel.x <= max.x && pixel.y >= min.y && pixel.y <= max.y;
    }
    float width() const { return max.x - min.x; }
};

// The rectangle an element covers now: its object's position is the centre, its laid-out
// size the extent.
PixelRect screenRect(const UiRect& rect);

// Every object in the order the interface draws it: roots in creation order, each followed by
// its children in order, depth first, the roots kept across scene loads after all others.
// Later ones are drawn over earlier ones.
std::vector<SceneObject*> drawOrder(const World& world);

struct PointerTarget {
    Button* button = nullptr;
    Slider* slider = nullptr;
};

// The topmost button or slider under the pixel; both empty when the pointer is over neither.
PointerTarget pointerTargetAt(const World& world, Vec2 pixel);

// False when an enabled group on the object or an ancestor lets the pointer through.
bool groupsBlockRaycasts(const SceneObject& object);
// Whether the pointer (or a scripted click, which stands for one) can press it right now.
bool canPress(const Button& button);
// Whether the player can drag it right now.
bool canDrag(const Slider& slider);

} // namespace mw
