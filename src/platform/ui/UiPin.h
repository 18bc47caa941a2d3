#pragma once
// A mesh shown as part of the interface: once a frame, after the tweens, the object is moved,
// at its own depth in front of the main camera, to where an interface element's centre is on
// screen. So a 3D icon beside a HUD text slides off with its bar and keeps its place beside
// the text on any window shape. Made for the game's orthographic view; the object is best a
// child of the camera, so the camera's own moves carry it too.
#include <cstdint>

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

private:
    // What a placement is worked out from: the camera (its serial number), the pose versions of
    // the camera's, the element's and the object's own object, the view's size and the screen's.
    struct Inputs {
        std::uint64_t camera = 0;
        std::uint64_t eyeVersion = 0;
        ObjectId element;
        std::uint64_t elementVersion = 0;
        std::uint64_t ownVersion = 0;
        float orthographicSize = 0;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const Inputs&) const = default;
    };
    // Those of the last placement. A placement from the very same inputs is skipped: the last
    // one either moved the object, which raised its version since (so they are not the same), or
    // left it where it was, which the same inputs would do again. No camera has serial 0, so the
    // first placement always runs.
    Inputs placedFrom_;
};

} // namespace mw
