/*
 * Carries out click, select and slider actions on named interface objects. Each handler finds its
 * component through target, which logs the reason and returns null when the object or component is
 * missing, then acts on it or logs why it cannot. The handlers return true even after a failure:
 * the action was theirs, and a false would make Actions::dispatch add its own report that nothing
 * took it.
 */
#include "platform/input/UiActions.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiHit.h"

namespace mw {

namespace {

// "input line 4: click 'Play': " for an action from a file, "input: click 'Play': " otherwise.
std::string prefix(const InputAction& action) {
    // line stays 0 for an action built in code, while the script parser counts from 1.
    const std::string where = action.line > 0 ? "input line " + std::to_string(action.line) : "input";
    return where + ": " + action.action + " '" + action.name + "': ";
}

// The component of type C on the active object named in the action; logs why when there is none.
template <class C> C* target(const World& world, const InputAction& action, const char* what) {
    SceneObject* object = world.find(action.name);
    if (!object) {
        logLine(prefix(action) + "no active object has that name");
        return nullptr;
    }
    C* component = object->getComponent<C>();
    if (!component) logLine(prefix(action) + "the object has no " + what);
    return component;
}

bool click(const World& world, const InputAction& action) {
    if (Button* button = target<Button>(world, action, "button")) {
        // The same test guards a pointer press in UiInput, so a script cannot click what the
        // pointer could not.
        if (canPress(*button))
            button->click();
        else
            logLine(prefix(action) + "the button cannot be pressed now (not interactable, or under a group that "
                                     "forbids it or lets the pointer through)");
    }
    return true;
}

bool select(World& world, const InputAction& action) {
    Button* button = target<Button>(world, action, "button");
    if (!button) return true;
    EventSystem* events = EventSystem::current(world);
    if (!events) {
        logLine(prefix(action) + "the scene has no event system to hold a selection");
        return true;
    }
    events->select(button->object().ref());
    return true;
}

bool slide(const World& world, const InputAction& action) {
    if (Slider* slider = target<Slider>(world, action, "slider")) {
        // A scripted value is already within 0 to 1, as checkAction refuses others.
        if (canDrag(*slider))
            slider->setValue(action.value);
        else
            logLine(prefix(action) + "the slider cannot be dragged now (not interactable, or under a group that "
                                     "forbids it or lets the pointer through)");
    }
    return true;
}

} // namespace

// The lambdas keep a reference to world, so it must outlive their registration in actions.
// Registering one of these names again replaces its earlier handler.
void registerUiActions(Actions& actions, World& world) {
    actions.on("click", [&world](const InputAction& a) { return click(world, a); });
    actions.on("select", [&world](const InputAction& a) { return select(world, a); });
    actions.on("slider", [&world](const InputAction& a) { return slide(world, a); });
}

} // namespace mw
