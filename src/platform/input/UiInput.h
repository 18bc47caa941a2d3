#pragma once
// The interface toolkit's input side: turns the window's events into presses of buttons,
// drags of sliders, moves of the menu selection and the game's input actions. One per world,
// `UiInput::of(world)`; the application hands it each frame's events before the frame runs.
//
// Pointer (mouse, and each finger on its own): a press over a button arms it, and releasing
// over the same button clicks it; releasing anywhere else lets it go unclicked. A press on a
// slider starts a drag: the value follows the pointer across the slider (0 at its left edge,
// 1 at its right) until the release. See UiHit.h for which element catches the pointer.
//
// Keys and controller: a direction is first offered to the actions ("forward", "back",
// "left", "right"), which a stage's direction buttons take; when nothing takes it, it moves
// the menu selection. Enter, Space and the controller's A click the selected button. Escape,
// P and Start, and the window losing focus, press pause.
#include <map>
#include <set>

#include "platform/core/Handles.h"
#include "platform/core/Subsystem.h"
#include "platform/window/InputEvents.h"

namespace mw {

class Actions;
class Button;
class Slider;
class World;

class UiInput : public Subsystem {
public:
    explicit UiInput(World& world) : world_(world) {}
    static UiInput& of(World& world);

    // In the frame's first phase, before World::frame.
    void handle(const InputEvents& events, Actions& actions);

    // Presses and drags under way do not carry into another scene.
    void sceneLoaded() override;

private:
    struct Press {
        ComponentRef<Button> button; // armed: clicks on a release over it
        ComponentRef<Slider> slider; // dragging
    };

    void pointerDown(const InputEvent& event);
    void pointerMove(const InputEvent& event);
    void pointerUp(const InputEvent& event);
    void direction(const char* action, Vec2 step, bool repeat, Actions& actions, Key key);
    void keyDown(const InputEvent& event, Actions& actions);
    void padDown(const InputEvent& event, Actions& actions);
    void clickSelected();
    void moveSelection(Vec2 step);
    void resize(int width, int height);

    World& world_;
    std::map<int, Press> presses_; // by pointer: 0 the mouse, then one per finger
    // Direction keys whose first press an action took: their repeats belong to the stage, and
    // must not wander through the stage's buttons as menu moves.
    std::set<Key> takenKeys_;
};

} // namespace mw
