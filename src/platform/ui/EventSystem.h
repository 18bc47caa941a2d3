#pragma once
// The interface's one selected object: the button a menu cursor sits on, the one the
// confirm key presses. The scene carries it on an object tagged "EventSyst".
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class World;

class EventSystem : public Component {
public:
    static constexpr const char* kTag = "EventSyst";

    // A scene may name the object selected at the start; no select listener hears that one.
    static void bind(Fields<EventSystem>& f) { f.field("selected", &EventSystem::selected_).optional(); }

    // The event system on the active object tagged "EventSyst", else the first one on any
    // active object; null when the scene has none.
    static EventSystem* current(World& world);

    // Empty when nothing is selected or the selected object is gone.
    ObjectRef selected() const { return selected_; }
    // Selecting another object fires its button's select listeners; selecting the one that is
    // already selected fires nothing. An empty reference clears the selection.
    void select(ObjectRef object);
    void clearSelection() { selected_ = {}; }

private:
    ObjectRef selected_;
};

} // namespace mw
