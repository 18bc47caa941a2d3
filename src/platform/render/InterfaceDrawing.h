#pragma once
// What the interface pass draws over the scene, and all it knows of the interface: flat
// rectangles and labels in screen pixels (origin bottom left, y up), in drawing order, each
// colour already faded as it is to show. The interface toolkit makes the list from the scene
// each frame (ui/InterfaceItems.h); the application hands that maker to the renderer.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextAlignment.h"

namespace mw {

class World;

struct InterfaceItem {
    enum class Kind { Rectangle, Label };
    Kind kind = Kind::Rectangle;
    // A rectangle's corners; for a label, the area it is aligned in (one point when it has
    // no rectangle of its own): across by its alignment, centred up and down.
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Color colour;
    // Labels only.
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0; // 0 breaks lines only at newlines
    TextAlignment alignment = TextAlignment::Left;
};

using InterfaceDrawing = std::vector<InterfaceItem>;
using InterfaceSource = std::function<InterfaceDrawing(World&)>;

} // namespace mw
