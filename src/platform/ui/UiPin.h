#pragma once
// A mesh shown as part of the interface: once a frame, after the tweens, the object is moved,
// at its own depth in front of the main camera, to where an interface element's centre is on
// screen. So a 3D icon beside a HUD text slides off with its bar and keeps its place beside
// the text on any window shape. Made for the game's orthographic view; the object is best a
// child of the camera, so the camera's own moves carry it too.
#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class UiPin : public Behaviour {
public:
    ObjectRef element; // the interface object (a UiRect) whose centre the object sits on

    static void bind(Fields<UiPin>& f) { f.field("element", &UiPin::element); }

    // With no main camera, no element or a perspective camera, the object stays where it is.
    void lateUpdate() override;
};

} // namespace mw
