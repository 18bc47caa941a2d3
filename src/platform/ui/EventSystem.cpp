/*
 * Finds the world's event system and moves its selection, telling the newly selected object's
 * button, if it has one.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace mw {

EventSystem* EventSystem::current(World& world) {
    if (SceneObject* tagged = world.findWithTag(kTag))
        if (auto* system = tagged->getComponent<EventSystem>()) return system;
    for (SceneObject* object : world.allObjects())
        if (object->activeInHierarchy())
            if (auto* system = object->getComponent<EventSystem>()) return system;
    return nullptr;
}

void EventSystem::select(ObjectRef object) {
    if (object == selected_ && object) return;
    // Set before notifying, so a select listener that selects this same object again returns early
    // instead of recursing.
    selected_ = object;
    if (SceneObject* target = object.get())
        if (Button* button = target->getComponent<Button>()) button->notifySelected();
}

} // namespace mw
