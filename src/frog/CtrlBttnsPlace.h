#pragma once
// Where the on-screen direction buttons sit. On a phone they are the thumb-sized cross that the
// scene lays out over the play: a finger needs it. On a desktop the keys do the hopping, and the
// cross would hide the right-hand end of the lanes, where half the traffic comes in; there the
// buttons take the places of a compact row inside the bottom bar instead (still there for a
// mouse or a touch screen), and the left-handed layout's marker takes its place for the row. A
// desktop window too narrow for the row beside the bar's other items keeps the cross.
//
// The row is content: `deskPlace` is a rectangle with one child rectangle per button, each named
// as the button it places. The choice is made as the stage is built, so the stage manager's
// left-handed move at its start already finds the marker where the row wants it, and again
// for the new shape each time the interface is laid out for another window (the stage manager
// asks, before it makes that move again).
#include <string>
#include <string_view>
#include <vector>

#include "game/ButtonsPlace.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace mw {
class UiRect;
}

namespace game {

class CtrlBttnsPlace final : public ButtonsPlace {
public:
    mw::ObjectRef deskPlace;       // the row's rectangle, with a child rectangle per button
    mw::ObjectRef lftHndPlace;     // the marker the left-handed layout moves the buttons to
    mw::ObjectRef deskLftHndPlace; // where that marker goes for the row
    float minDeskWidth = 880;      // reference pixels across: a narrower window keeps the cross

    static void bind(mw::Fields<CtrlBttnsPlace>& f) {
        f.field("deskPlace", &CtrlBttnsPlace::deskPlace)
            .field("lftHndPlace", &CtrlBttnsPlace::lftHndPlace)
            .field("deskLftHndPlace", &CtrlBttnsPlace::deskLftHndPlace)
            .field("minDeskWidth", &CtrlBttnsPlace::minDeskWidth);
    }

    // The platforms played by touch alone, where the cross stays.
    static bool isTouchPlatform(std::string_view platformName);

    // Keeps the scene's cross and finds the row's places, then places for the window.
    void awake() override;
    // The row or the cross, whichever the window as it is now calls for, laid out at once.
    void placeForWindow() override;

private:
    struct Layout {
        std::string anchor;
        mw::Vec2 offset, size;
        float widthShift = 0;
    };
    // One rectangle that moves between the cross (the scene's own layout) and the row.
    struct Swap {
        mw::ObjectRef element;
        Layout cross, row;
    };
    static Layout layoutOf(const mw::UiRect& rect);
    bool wantsRow() const;

    std::vector<Swap> swaps_; // empty on a phone and when the row is missing
};

} // namespace game
