#pragma once
// The interface as the renderer draws it: every visible element of the world, in the order
// the interface is laid out (roots in creation order, each followed by its children, so a
// child covers its panel). Images and buttons are rectangles of their colour, sliders a track
// with a filled part and a handle, labels their text; every colour is faded by the canvas
// groups above the element.
#include "platform/render/InterfaceDrawing.h"

namespace mw {

class World;

InterfaceDrawing interfaceItems(World& world);

} // namespace mw
