/*
 * Makes a HUD element swell and shrink back by queuing two tweens in one call, a grow and a
 * delayed settle. Callers give the resting scale, since it is not read from the element.
 */
#include "play/HudPulse.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace game::hud {

namespace {
constexpr double kGrowSeconds = 0.1;
// A hair after the grow ends, so the settle reads its start from the grown scale.
constexpr double kSettleDelay = 0.101;
constexpr double kSettleSeconds = 0.2;
constexpr mw::Axis kFace = mw::Axis::X | mw::Axis::Y;
constexpr mw::Vec2 kFrogHeadEnlarged{2.4f, 2.7f};
constexpr mw::Vec2 kFrogHeadResting{1.2f, 1.8f};

void settle(mw::Tweens& tweens, mw::SceneObject& element, mw::Vec2 resting) {
    tweens.scaleTo(element, {resting.x, resting.y, 1}, kFace)
        .duration(kSettleSeconds)
        .delay(kSettleDelay)
        .curve(mw::Ease::Linear);
}
} // namespace

void pulseTo(mw::SceneObject* element, mw::Vec2 enlarged, mw::Vec2 resting) {
    // A null element is skipped, so handleDeath can pass the frog head on unchecked.
    if (!element) return;
    auto& tweens = element->world().subsystem<mw::Tweens>();
    tweens.scaleTo(*element, {enlarged.x, enlarged.y, 1}, kFace).duration(kGrowSeconds).curve(mw::Ease::Linear);
    settle(tweens, *element, resting);
}

// From a resting 1.6 by 1.2, a factor of 1.4 peaks at 2.24 by 1.68.
void pulseBy(mw::SceneObject* element, float factor, mw::Vec2 resting) {
    if (!element) return;
    auto& tweens = element->world().subsystem<mw::Tweens>();
    tweens.scaleBy(*element, factor, kFace).duration(kGrowSeconds).curve(mw::Ease::Linear);
    settle(tweens, *element, resting);
}

// The icon doubles in x but grows only by half in y, which a single factor could not express.
void pulseFrogHead(mw::SceneObject* icon) { pulseTo(icon, kFrogHeadEnlarged, kFrogHeadResting); }

} // namespace game::hud
