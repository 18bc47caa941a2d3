#include "frog/CtrlBttnsPlace.h"

#include <string>

#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiRect.h"

namespace game {

namespace {

// Gives `to` the layout of `from` and lays it out at once, so that what reads its position
// before the first frame (the stage manager's left-handed move) sees the new place.
void takeLayout(mw::UiRect& to, const mw::UiRect& from, const mw::World& world) {
    to.anchor = from.anchor;
    to.offset = from.offset;
    to.size = from.size;
    to.resolveLayout(world.screenWidth(), world.screenHeight());
}

} // namespace

bool CtrlBttnsPlace::isTouchPlatform(std::string_view platformName) {
    return platformName == "Android" || platformName == "iOS";
}

void CtrlBttnsPlace::awake() {
    mw::World& w = world();
    if (isTouchPlatform(mw::Platform::of(w).platformName())) return;
    if (w.screenHeight() <= 0) return;
    const float acrossInReference = static_cast<float>(w.screenWidth()) * mw::UiRect::kReferenceHeight /
                                    static_cast<float>(w.screenHeight());
    if (acrossInReference < minDeskWidth) return;

    auto* own = object().getComponent<mw::UiRect>();
    const auto* row = deskPlace ? deskPlace->getComponent<mw::UiRect>() : nullptr;
    if (!own || !row) {
        mw::logLine("CtrlBttnsPlace on '" + object().name() +
                    "': the buttons and their desk row both need a UiRect; the buttons keep the scene's place");
        return;
    }
    takeLayout(*own, *row, w);
    for (mw::SceneObject* place : deskPlace->children()) {
        const auto* placeRect = place->getComponent<mw::UiRect>();
        if (!placeRect) continue;
        mw::UiRect* buttonRect = nullptr;
        for (mw::SceneObject* button : object().children())
            if (button->name() == place->name()) buttonRect = button->getComponent<mw::UiRect>();
        if (buttonRect)
            takeLayout(*buttonRect, *placeRect, w);
        else
            mw::logLine("CtrlBttnsPlace on '" + object().name() + "': no button named '" + place->name() +
                        "' with a UiRect for the desk row's place of that name");
    }
    auto* marker = lftHndPlace ? lftHndPlace->getComponent<mw::UiRect>() : nullptr;
    const auto* markerPlace = deskLftHndPlace ? deskLftHndPlace->getComponent<mw::UiRect>() : nullptr;
    if (marker && markerPlace) takeLayout(*marker, *markerPlace, w);
}

} // namespace game
