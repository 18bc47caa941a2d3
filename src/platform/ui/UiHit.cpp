#include "platform/ui/UiHit.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"

namespace mw {

namespace {

void appendBranch(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (SceneObject* child : object.children()) appendBranch(*child, out);
}

// A component that can catch the pointer: alive on a shown object, not passed through.
bool catchesPointer(const Component& component) {
    return component.isActiveAndEnabled() && groupsBlockRaycasts(component.object());
}

} // namespace

PixelRect screenRect(const UiRect& rect) {
    const Vec3 position = rect.object().position();
    // The object's scale grows and shrinks the element about its centre (a HUD pulse, a title
    // that grows in), for drawing and for the pointer alike.
    const Vec3 scale = rect.object().lossyScale();
    const Vec2 half = rect.pixelSize() * 0.5f * Vec2(std::fabs(scale.x), std::fabs(scale.y));
    const Vec2 centre(position.x, position.y);
    return {centre - half, centre + half};
}

std::vector<SceneObject*> drawOrder(const World& world) {
    std::vector<SceneObject*> out;
    const std::vector<SceneObject*> objects = world.allObjects();
    // Interface kept across scene loads (a service's screen over the game) stays on top of the
    // scene entered after it.
    for (bool kept : {false, true})
        for (SceneObject* object : objects)
            if (!object->parent() && object->keptAcrossLoads() == kept) appendBranch(*object, out);
    return out;
}

PointerTarget pointerTargetAt(const World& world, Vec2 pixel) {
    PointerTarget hit;
    for (SceneObject* object : drawOrder(world)) {
        if (!object->activeInHierarchy()) continue;
        const UiRect* rect = object->getComponent<UiRect>();
        if (!rect || !rect->isActiveAndEnabled() || !screenRect(*rect).contains(pixel)) continue;
        Button* button = object->getComponent<Button>();
        Slider* slider = object->getComponent<Slider>();
        if (button && catchesPointer(*button))
            hit = {button, nullptr};
        else if (slider && catchesPointer(*slider))
            hit = {nullptr, slider};
    }
    return hit;
}

bool groupsBlockRaycasts(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        for (const CanvasGroup* group : at->getComponents<CanvasGroup>())
            if (group->enabled() && !group->blocksRaycasts) return false;
    return true;
}

bool canPress(const Button& button) { return button.isInteractable() && groupsBlockRaycasts(button.object()); }

bool canDrag(const Slider& slider) {
    return slider.interactable && slider.isActiveAndEnabled() && groupsAllowInteraction(slider.object()) &&
           groupsBlockRaycasts(slider.object());
}

} // namespace mw
