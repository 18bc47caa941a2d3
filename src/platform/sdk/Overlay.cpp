/*
 * Finds the overlay that should react to Escape and builds the pieces overlays are made of.
 * backdrop makes the parentless root; panel, label and button hang their objects under a given
 * parent, and all four set position and size through place. backdrop does not add an Overlay
 * component itself: the caller must do so, or top will not find the screen.
 */
#include "platform/sdk/Overlay.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace mw {

// Searches from the back of allObjects, which puts the newest object last. Objects that are
// inactive or already being destroyed are passed over, as is a disabled overlay, so the one
// beneath can answer instead.
Overlay* Overlay::top(World& world) {
    const std::vector<SceneObject*> objects = world.allObjects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->activeInHierarchy() && !(*it)->destroying())
            if (Overlay* overlay = (*it)->getComponent<Overlay>(); overlay && overlay->enabled()) return overlay;
    return nullptr;
}

namespace overlay {

namespace {
// Wider and taller than any screen at the reference height, so the shade covers it all.
constexpr Vec2 kCoverSize{6000, 6000};

UiRect& place(SceneObject& object, const std::string& anchor, Vec2 offset, Vec2 size) {
    auto& rect = object.addComponent<UiRect>();
    rect.anchor = anchor;
    rect.offset = offset;
    rect.size = size;
    return rect;
}
} // namespace

SceneObject& backdrop(World& world, const std::string& name, const Color& shade) {
    SceneObject& root = world.createObject(name);
    place(root, "center", {0, 0}, kCoverSize);
    root.addComponent<Image>().colour = shade;
    // A button that cannot be pressed still catches the pointer: presses stop here.
    auto& blocker = root.addComponent<Button>();
    blocker.interactable = false;
    blocker.colour = {1, 1, 1, 1};
    // The root now outlives the scene it was opened over, so it stays up until something destroys
    // it.
    root.keepAcrossLoads();
    return root;
}

SceneObject& panel(World& world, SceneObject& parent, const std::string& name, const std::string& anchor, Vec2 offset,
                   Vec2 size, const Color& colour) {
    SceneObject& object = world.createObject(name, &parent);
    place(object, anchor, offset, size);
    object.addComponent<Image>().colour = colour;
    return object;
}

Text& label(World& world, SceneObject& parent, const std::string& name, const std::string& anchor, Vec2 offset,
            Vec2 size, const std::string& text, float fontSize, const Color& colour, const std::string& alignment) {
    SceneObject& object = world.createObject(name, &parent);
    place(object, anchor, offset, size);
    auto& t = object.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.colour = colour;
    t.alignment = alignment;
    return t;
}

Button& button(World& world, SceneObject& parent, const std::string& name, const std::string& anchor, Vec2 offset,
               Vec2 size, const std::string& caption, const Color& colour) {
    SceneObject& object = world.createObject(name, &parent);
    place(object, anchor, offset, size);
    auto& b = object.addComponent<Button>();
    b.colour = colour;
    // The caption is a centred child as large as the button. Its size of 26 and its white colour
    // are fixed, so a very pale button colour would make it hard to read.
    label(world, object, "Caption", "center", {0, 0}, size, caption, 26, {1, 1, 1, 1}, "center");
    return b;
}

} // namespace overlay

} // namespace mw
