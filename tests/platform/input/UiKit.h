#pragma once
// What the interface input tests share: elements placed by their centre on a 1280x720 screen
// (where a reference pixel is a screen pixel), and the window events that drive them.
#include <string>

#include "platform/app/EngineComponents.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"
#include "platform/window/InputEvents.h"

namespace uitest {

// An object with a UiRect centred at `centre` and the component C, laid out and live.
template <class C>
C& addElement(mw::World& world, const std::string& name, mw::Vec2 centre, mw::Vec2 size = {100, 40},
              mw::SceneObject* parent = nullptr) {
    mw::registerEngineComponents();
    mw::World::BuildScope scope(world); // fields first, then awake lays it out
    mw::SceneObject& object = world.createObject(name, parent);
    auto& rect = object.addComponent<mw::UiRect>();
    rect.anchor = "bottomLeft";
    rect.offset = {centre.x - size.x / 2, centre.y - size.y / 2};
    rect.size = {size.x, size.y};
    return object.addComponent<C>();
}

inline mw::InputEvent pointer(mw::InputEvent::Type type, mw::Vec2 at, int id = 0) {
    mw::InputEvent e;
    e.type = type;
    e.pixel = at;
    e.pointer = id;
    return e;
}
inline mw::InputEvent down(mw::Vec2 at, int id = 0) { return pointer(mw::InputEvent::Type::PointerDown, at, id); }
inline mw::InputEvent move(mw::Vec2 at, int id = 0) { return pointer(mw::InputEvent::Type::PointerMove, at, id); }
inline mw::InputEvent up(mw::Vec2 at, int id = 0) { return pointer(mw::InputEvent::Type::PointerUp, at, id); }

inline mw::InputEvent key(mw::Key k, bool repeat = false, mw::InputEvent::Type type = mw::InputEvent::Type::KeyDown) {
    mw::InputEvent e;
    e.type = type;
    e.key = k;
    e.repeat = repeat;
    return e;
}
inline mw::InputEvent keyUp(mw::Key k) { return key(k, false, mw::InputEvent::Type::KeyUp); }

inline mw::InputEvent pad(mw::PadButton b) {
    mw::InputEvent e;
    e.type = mw::InputEvent::Type::PadDown;
    e.pad = b;
    return e;
}

inline mw::InputEvent plain(mw::InputEvent::Type type) {
    mw::InputEvent e;
    e.type = type;
    return e;
}

} // namespace uitest
