#pragma once
// Easing curves: pure functions from the time fraction t in [0, 1] to how far along the
// change is. Every curve gives 0 at t = 0 and exactly 1 at t = 1, except Punch, which
// swings out and comes back to 0 at both ends. Back, elastic and spring overshoot on the way.
#include <cstdint>

namespace mw {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic,
    Spring,
    Punch,
};

// t outside [0, 1] is held at the nearer end.
float ease(Ease curve, float t);

} // namespace mw
