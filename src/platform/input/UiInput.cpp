/*
 * Walks a frame's events in order and sends each to the method for its kind. Pointer events share
 * presses_, keyed by pointer, which ties a down, its moves and its up together and lets several
 * fingers act at once. Directions are offered to the actions first and otherwise move the
 * selection held by the world's current EventSystem, which the confirm keys click. presses_ and
 * takenKeys_ last from frame to frame and are emptied on focus loss and on a scene load.
 */
#include "platform/input/UiInput.h"

#include <optional>

#include "platform/core/World.h"
#include "platform/input/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiRect.h"

namespace mw {

namespace {

// Pairs the action name offered to the handlers with the step moveSelection takes if none accepts
// it; up is positive y.
struct Direction {
    const char* action;
    Vec2 step;
};

constexpr Direction kForward{"forward", {0, 1}};
constexpr Direction kBack{"back", {0, -1}};
constexpr Direction kLeft{"left", {-1, 0}};
constexpr Direction kRight{"right", {1, 0}};

std::optional<Direction> directionOf(Key key) {
    switch (key) {
    case Key::Up:
    case Key::W: return kForward;
    case Key::Down:
    case Key::S: return kBack;
    case Key::Left:
    case Key::A: return kLeft;
    case Key::Right:
    case Key::D: return kRight;
    default: return std::nullopt;
    }
}

std::optional<Direction> directionOf(PadButton pad) {
    switch (pad) {
    case PadButton::Up: return kForward;
    case PadButton::Down: return kBack;
    case PadButton::Left: return kLeft;
    case PadButton::Right: return kRight;
    default: return std::nullopt;
    }
}

InputAction named(const char* action) {
    InputAction a;
    a.action = action;
    return a;
}

// The slider's value for a pointer at x: where x lies across the slider's rectangle.
void dragTo(Slider& slider, float x) {
    const UiRect* rect = slider.object().getComponent<UiRect>();
    if (!rect) return;
    const PixelRect area = screenRect(*rect);
    // A rectangle without width would make the division below meaningless, so the value is left
    // alone.
    if (area.width() <= 0) return;
    // For a slider from x = 100 to x = 300, a pointer at 150 gives 50 / 200 = 0.25. A drag past an
    // end gives a value below 0 or above 1, which is handed to setValue as it is.
    slider.setValue((x - area.min.x) / area.width());
}

} // namespace

UiInput& UiInput::of(World& world) { return world.subsystem<UiInput>(); }

void UiInput::handle(const InputEvents& events, Actions& actions) {
    for (const InputEvent& event : events) {
        switch (event.type) {
        case InputEvent::Type::PointerDown: pointerDown(event); break;
        case InputEvent::Type::PointerMove: pointerMove(event); break;
        case InputEvent::Type::PointerUp: pointerUp(event); break;
        case InputEvent::Type::KeyDown: keyDown(event, actions); break;
        case InputEvent::Type::KeyUp: takenKeys_.erase(event.key); break;
        case InputEvent::Type::PadDown: padDown(event, actions); break;
        case InputEvent::Type::FocusLost:
            // The release of anything held now will never arrive.
            presses_.clear();
            takenKeys_.clear();
            // Not "pause": pressing pause on a paused stage resumes it, and a player who
            // switches away expects the game to stay paused.
            actions.tryDispatch(named("focusLost"));
            break;
        case InputEvent::Type::Resized: resize(event.width, event.height); break;
        case InputEvent::Type::FocusGained: actions.tryDispatch(named("focusGained")); break;
        case InputEvent::Type::PadUp:
        case InputEvent::Type::Quit: break;
        }
    }
}

void UiInput::sceneLoaded() {
    presses_.clear();
    takenKeys_.clear();
}

void UiInput::pointerDown(const InputEvent& event) {
    // A new press replaces whatever this pointer still held, even when it lands on nothing, so an
    // old press whose release was lost cannot click later.
    presses_.erase(event.pointer);
    const PointerTarget target = pointerTargetAt(world_, event.pixel);
    if (target.button && canPress(*target.button)) {
        presses_[event.pointer] = Press{target.button, {}};
    } else if (target.slider && canDrag(*target.slider)) {
        presses_[event.pointer] = Press{{}, target.slider};
        // The value jumps to the pointer at once, without waiting for a move.
        dragTo(*target.slider, event.pixel.x);
    }
}

void UiInput::pointerMove(const InputEvent& event) {
    const auto it = presses_.find(event.pointer);
    if (it == presses_.end() || !it->second.slider) return;
    Slider& slider = *it->second.slider;
    // The slider may have been disabled since the press. Dropping the press ends the drag for
    // good: enabling the slider again does not resume it.
    if (!canDrag(slider)) {
        presses_.erase(it);
        return;
    }
    dragTo(slider, event.pixel.x);
}

void UiInput::pointerUp(const InputEvent& event) {
    const auto it = presses_.find(event.pointer);
    if (it == presses_.end()) return;
    // Copied because erasing the entry invalidates the iterator, and the press must be gone
    // whichever way this method returns.
    const Press press = it->second;
    presses_.erase(it);
    if (Slider* slider = press.slider.get()) {
        if (canDrag(*slider)) dragTo(*slider, event.pixel.x);
        return;
    }
    Button* button = press.button.get();
    // The hit test is made afresh at the release point, so a button that has moved away, been
    // covered or been disabled since the press is not clicked.
    if (button && pointerTargetAt(world_, event.pixel).button == button && canPress(*button)) button->click();
}

void UiInput::keyDown(const InputEvent& event, Actions& actions) {
    // Directions come before the repeat check below, because a held direction key goes on moving
    // the menu selection.
    if (const auto dir = directionOf(event.key)) {
        direction(dir->action, dir->step, event.repeat, actions, event.key);
        return;
    }
    // A held confirm or pause key must not click or pause again with each repeat.
    if (event.repeat) return;
    switch (event.key) {
    case Key::Enter:
        if (event.alt) return; // Alt+Enter is the window's full-screen toggle
        clickSelected();
        return;
    case Key::Space: clickSelected(); return;
    case Key::Escape:
    case Key::P: actions.dispatch(named("pause")); return;
    default: return;
    }
}

void UiInput::padDown(const InputEvent& event, Actions& actions) {
    if (const auto dir = directionOf(event.pad)) {
        // The controller path has no repeat flag or taken set: each PadDown is offered to the
        // actions anew.
        if (!actions.tryDispatch(named(dir->action))) moveSelection(dir->step);
        return;
    }
    if (event.pad == PadButton::A) clickSelected();
    if (event.pad == PadButton::Start) actions.dispatch(named("pause"));
}

void UiInput::direction(const char* action, Vec2 step, bool repeat, Actions& actions, Key key) {
    if (!repeat) {
        // A fresh press decides anew who owns the key, so a mark left from an earlier press must
        // not survive if no action takes this one.
        takenKeys_.erase(key);
        if (actions.tryDispatch(named(action))) {
            takenKeys_.insert(key);
            return;
        }
    } else if (takenKeys_.contains(key)) {
        // The action took the first press, so the repeat is swallowed. A repeat of a key that is
        // not marked falls through to the menu, and is never offered to the actions.
        return;
    }
    moveSelection(step);
}

void UiInput::moveSelection(Vec2 step) {
    EventSystem* events = EventSystem::current(world_);
    if (!events) return;
    // An empty result from navigate leaves the selection as it was.
    if (const ObjectRef next = navigate(world_, events->selected(), step)) events->select(next);
}

void UiInput::clickSelected() {
    EventSystem* events = EventSystem::current(world_);
    if (!events) return;
    if (SceneObject* selected = events->selected().get())
        if (Button* button = selected->getComponent<Button>()) button->click();
}

void UiInput::resize(int width, int height) {
    // A minimised window reports no area; there is nothing to lay out for until it returns.
    if (width <= 0 || height <= 0) return;
    // The size must be set before the layouts are resolved, or they would be worked out for the
    // old screen.
    world_.setScreenSize(width, height);
    resolveLayouts(world_);
}

} // namespace mw
