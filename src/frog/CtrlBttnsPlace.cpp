/*
 * Saves two layouts for each rectangle that moves, the scene's own and the desk row's, and copies
 * one of them onto the live rectangle. awake() builds the list once, pairing buttons with row
 * places by name; placeForWindow() can then run again for any window shape, because the saved
 * layouts are never overwritten. With an empty list it changes nothing.
 */
#include "frog/CtrlBttnsPlace.h"

#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"

namespace game {

bool CtrlBttnsPlace::isTouchPlatform(std::string_view platformName) {
    return platformName == "Android" || platformName == "iOS";
}

// Copies the values out, so the scene's cross can still be restored after placeForWindow() has
// overwritten the rectangle.
CtrlBttnsPlace::Layout CtrlBttnsPlace::layoutOf(const mw::UiRect& rect) {
    return {rect.anchor, rect.offset, rect.size, rect.widthShift};
}

void CtrlBttnsPlace::awake() {
    mw::World& w = world();
    // A phone keeps the cross whatever the window does: nothing to swap.
    if (isTouchPlatform(mw::Platform::of(w).platformName())) return;

    auto* own = object().getComponent<mw::UiRect>();
    const auto* row = deskPlace ? deskPlace->getComponent<mw::UiRect>() : nullptr;
    if (!own || !row) {
        mw::logLine("CtrlBttnsPlace on '" + object().name() +
                    "': the buttons and their desk row both need a UiRect; the buttons keep the scene's place");
        return;
    }
    // Goes in ahead of its buttons, because placeForWindow() walks swaps_ in order.
    swaps_.push_back({object(), layoutOf(*own), layoutOf(*row)});
    for (mw::SceneObject* place : deskPlace->children()) {
        const auto* placeRect = place->getComponent<mw::UiRect>();
        if (!placeRect) continue;
        mw::SceneObject* found = nullptr;
        // The search doesn't stop at the first match: of several buttons with the same name, the
        // last one is moved.
        for (mw::SceneObject* button : object().children())
            if (button->name() == place->name() && button->getComponent<mw::UiRect>()) found = button;
        if (found)
            swaps_.push_back({found, layoutOf(*found->getComponent<mw::UiRect>()), layoutOf(*placeRect)});
        else
            mw::logLine("CtrlBttnsPlace on '" + object().name() + "': no button named '" + place->name() +
                        "' with a UiRect for the desk row's place of that name");
    }
    const auto* marker = lftHndPlace ? lftHndPlace->getComponent<mw::UiRect>() : nullptr;
    const auto* markerPlace = deskLftHndPlace ? deskLftHndPlace->getComponent<mw::UiRect>() : nullptr;
    // The marker is optional: if either rectangle is missing, the buttons still swap and the
    // marker stays put.
    if (marker && markerPlace) swaps_.push_back({lftHndPlace, layoutOf(*marker), layoutOf(*markerPlace)});
    placeForWindow();
}

bool CtrlBttnsPlace::wantsRow() const {
    const mw::World& w = world();
    if (w.screenHeight() <= 0) return false;
    // Scales the width to the reference height, so only the window's shape counts: 1600x800 and
    // 800x400 both give twice kReferenceHeight.
    const float acrossInReference = static_cast<float>(w.screenWidth()) * mw::UiRect::kReferenceHeight /
                                    static_cast<float>(w.screenHeight());
    return acrossInReference >= minDeskWidth;
}

void CtrlBttnsPlace::placeForWindow() {
    const mw::World& w = world();
    const bool row = wantsRow();
    // The buttons' rectangle first: a button's place is worked out inside it.
    for (const Swap& swap : swaps_) {
        auto* rect = swap.element ? swap.element->getComponent<mw::UiRect>() : nullptr;
        if (!rect) continue;
        const Layout& to = row ? swap.row : swap.cross;
        rect->anchor = to.anchor;
        rect->offset = to.offset;
        rect->size = to.size;
        rect->widthShift = to.widthShift;
        // Laid out at once: what reads its position next (the stage manager's left-handed
        // move) must see the new place.
        rect->resolveLayout(w.screenWidth(), w.screenHeight());
    }
}

} // namespace game
