/*
 * Plays a one-shot effect entirely from start(): it spawns the pieces at the object's position,
 * hands their motion to the tween subsystem and schedules each removal in advance, so no update is
 * needed.
 */
#include "play/StarCollObj.h"

#include <array>

#include "game/SceneSteps.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// Up, down, and both ways along the copy's own x.
constexpr std::array<mw::Vec3, 4> kCopyFlights = {mw::Vec3{0, 4, 0}, mw::Vec3{0, -4, 0}, mw::Vec3{-4, 0, 0},
                                                  mw::Vec3{4, 0, 0}};
constexpr double kFlightSeconds = 1;
constexpr double kBurstLife = 1.5;
constexpr mw::Vec3 kFlashShrunk{0.65f, 0.65f, 1};
constexpr double kFlashSeconds = 0.5;
} // namespace

void StarCollObj::start() {
    mw::World& w = world();
    auto& tweens = w.subsystem<mw::Tweens>();
    const mw::Vec3 at = object().position();
    // Turned to face the camera, so a copy's own x runs along the lane.
    const mw::Quat facing = steps::yawed(steps::kFacingCamera);
    // The counter is a member, so it stands at 4 after the loop, and thsStr keeps the result of
    // the last spawn.
    for (instanCntr = 0; instanCntr < static_cast<int>(kCopyFlights.size()); ++instanCntr) {
        mw::SceneObject* copy = steps::spawn(w, prf_Str, at, facing);
        thsStr = copy;
        if (!copy) continue;
        // The copy outlives its 1 s flight and fade by half a second, so both tweens finish on a
        // live object.
        copy->destroy(kBurstLife);
        tweens.fadeTo(*copy, 0).duration(kFlightSeconds).curve(mw::Ease::Linear);
        tweens.moveBy(*copy, kCopyFlights[static_cast<std::size_t>(instanCntr)])
            .duration(kFlightSeconds)
            .curve(mw::Ease::Linear);
    }
    thsStrCollFX = steps::spawn(w, prf_StrCollFX, at, facing);
    if (thsStrCollFX) {
        tweens.scaleTo(*thsStrCollFX, kFlashShrunk, mw::Axis::X | mw::Axis::Y)
            .duration(kFlashSeconds)
            .curve(mw::Ease::Linear);
        // Removal is timed to the end of the shrink, so the flash disappears at scale 0.65 instead
        // of dwindling to nothing.
        thsStrCollFX->destroy(kFlashSeconds);
    }
    object().destroy(kBurstLife);
}

} // namespace game
