#pragma once
// The HUD's pulse: 0.1 s to an enlarged scale, then, starting 0.101 s later, 0.2 s back to the
// element's resting scale, both linear. The resting scales are absolute, so pulses that
// overlap still settle where the layout wants the element.
#include "platform/core/Math.h"

namespace mw {
class SceneObject;
}

namespace game::hud {

// Grows to an absolute scale on x and y.
void pulseTo(mw::SceneObject* element, mw::Vec2 enlarged, mw::Vec2 resting);
// Grows by a factor on x and y.
void pulseBy(mw::SceneObject* element, float factor, mw::Vec2 resting);
// The frog-head icon beside the lives, at a death and at an extra frog.
void pulseFrogHead(mw::SceneObject* icon);

} // namespace game::hud
