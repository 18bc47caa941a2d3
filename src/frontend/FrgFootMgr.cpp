/*
 * Keeps a cursor object at the marker of the selected menu button. At start the event system is
 * looked up, the cursor is placed and revealed, and the best score is filled in. After that
 * CgeFrgFootPosit compares the current selection with the watched buttons, and update repairs the
 * position after a layout change. Every placement goes through putFootAt, which records the marker
 * so that update can return to it.
 */
#include "frontend/FrgFootMgr.h"

#include <string>

#include "frontend/MenuScales.h"
#include "game/PrefKeys.h"
#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"
#include "play/HudText.h"

namespace game {

namespace {
constexpr double kAppearDelay = 1.0;
constexpr double kAppearSeconds = 0.15;
constexpr mw::Vec3 kFootShown{1.4f, 0.85f, 1};
constexpr float kFirstGrowth = 1.2f;
constexpr float kOtherGrowth = 1.15f;
// Selections this early after launch are the menu settling, not the player.
constexpr double kQuietAfterLaunch = 0.5;
constexpr int kResized = 4; // btn0..btn3

// btn0 to btn2 share the wide rest scale and btn3 takes the small one; the caller passes only
// indexes below kResized.
const mw::Vec3& restScale(int i) { return i < 3 ? menu::kWideRest : menu::kSmallRest; }

constexpr int kSlots = 12;
constexpr int kWatched = 5; // btn0..btn4
using Slot = mw::ObjectRef FrgFootMgr::*;
// Entry i here and entry i of kMarkers must belong together, because the row found by its button
// is also the index of the marker the foot moves to.
constexpr Slot kButtons[kSlots] = {&FrgFootMgr::btn0, &FrgFootMgr::btn1, &FrgFootMgr::btn2, &FrgFootMgr::btn3,
                                   &FrgFootMgr::btn4, &FrgFootMgr::btn5, &FrgFootMgr::btn6, &FrgFootMgr::btn7,
                                   &FrgFootMgr::btn8, &FrgFootMgr::btn9, &FrgFootMgr::btn10, &FrgFootMgr::btn11};
constexpr Slot kMarkers[kSlots] = {&FrgFootMgr::posit0, &FrgFootMgr::posit1, &FrgFootMgr::posit2, &FrgFootMgr::posit3,
                                   &FrgFootMgr::posit4, &FrgFootMgr::posit5, &FrgFootMgr::posit6, &FrgFootMgr::posit7,
                                   &FrgFootMgr::posit8, &FrgFootMgr::posit9, &FrgFootMgr::posit10, &FrgFootMgr::posit11};
} // namespace

void FrgFootMgr::bind(mw::Fields<FrgFootMgr>& f) {
    f.field("thsEvntSytem", &FrgFootMgr::thsEvntSytem).optional().field("frgFootObj", &FrgFootMgr::frgFootObj);
    for (int i = 0; i < kSlots; ++i) {
        f.field("btn" + std::to_string(i), kButtons[i]);
        if (i >= kWatched) f.optional();
    }
    for (int i = 0; i < kSlots; ++i) {
        f.field("posit" + std::to_string(i), kMarkers[i]);
        if (i >= kWatched) f.optional();
    }
    f.field("SFX_frgFootApp", &FrgFootMgr::SFX_frgFootApp)
        .field("Txt_BstScre", &FrgFootMgr::Txt_BstScre)
        .op("CgeFrgFootPosit", &FrgFootMgr::CgeFrgFootPosit)
        .op("PlySFX", &FrgFootMgr::PlySFX);
}

void FrgFootMgr::start() {
    mw::World& w = world();
    thsEvntSytem = w.findWithTag(mw::EventSystem::kTag);
    layoutWatch_.start(w);
    auto& tweens = w.subsystem<mw::Tweens>();
    if (frgFootObj) {
        putFootAt(0, Depth::OfMarker);
        tweens.scaleTo(*frgFootObj, kFootShown, menu::kFlat).duration(kAppearSeconds).curve(mw::Ease::Linear).delay(kAppearDelay);
    }
    if (btn0) tweens.scaleBy(*btn0, kFirstGrowth, menu::kFlat).duration(0).curve(mw::Ease::Linear);
    schedule("PlySFX", kAppearDelay);
    steps::setText(Txt_BstScre, "Best : " + hud::padded(mw::prefs(w).getInt(prefkeys::kTopScore), 6));
}

void FrgFootMgr::CgeFrgFootPosit() {
    mw::World& w = world();
    if (w.time().timeSinceLaunch <= kQuietAfterLaunch) return;
    mw::EventSystem* events = thsEvntSytem ? thsEvntSytem->getComponent<mw::EventSystem>() : nullptr;
    if (!events) return;
    auto& tweens = w.subsystem<mw::Tweens>();
    for (int row = 0; row < kWatched; ++row) {
        const mw::ObjectRef& selected = this->*kButtons[row];
        // An unset button is skipped before the comparison, so an empty slot cannot match an empty
        // selection.
        if (!selected || events->selected() != selected) continue;
        putFootAt(row, Depth::Zero);
        // With btn4 selected, btn0 to btn3 keep the scales they had, so the one enlarged last
        // stays enlarged.
        if (row == kWatched - 1) continue; // the last row moves only the foot
        for (int i = 0; i < kResized; ++i) {
            const mw::ObjectRef& button = this->*kButtons[i];
            if (!button) continue;
            // The selected button's growth multiplies its current scale, while the others are set
            // to fixed scales. This relies on one call per selection change: a second call with
            // btn1 still selected would take it from 1.15 to 1.15 x 1.15 = 1.3225 times its rest
            // size.
            if (i == row)
                tweens.scaleBy(*button, i == 0 ? kFirstGrowth : kOtherGrowth, menu::kFlat).duration(0).curve(mw::Ease::Linear);
            else
                tweens.scaleTo(*button, restScale(i), menu::kFlat).duration(0).curve(mw::Ease::Linear);
        }
    }
}

void FrgFootMgr::update() {
    // A new layout puts the foot back at its own anchored place, away from its marker.
    if (layoutWatch_.changed()) {
        // The marker is negative until a placement has succeeded, and it must not be used as an
        // index before then.
        if (footMarker_ >= 0) putFootAt(footMarker_, Depth::Kept);
    }
}

void FrgFootMgr::putFootAt(int marker, Depth depth) {
    const mw::ObjectRef& at = this->*kMarkers[marker];
    // Leaving before footMarker_ is written means it keeps naming the last marker the foot really
    // reached.
    if (!frgFootObj || !at) return;
    const mw::Vec3 to = at->position();
    const float z = depth == Depth::OfMarker ? to.z : depth == Depth::Zero ? 0.0f : frgFootObj->position().z;
    frgFootObj->setPosition({to.x, to.y, z});
    footMarker_ = marker;
}

void FrgFootMgr::PlySFX() { steps::spawn(world(), SFX_frgFootApp); }

} // namespace game
