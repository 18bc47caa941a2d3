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

namespace detail {
float curveAt(Ease curve, float t); // t inside (0, 1)
}

// t outside [0, 1] is held at the nearer end. Inline, as every tween eases every frame, and a
// linear one (a spinning wheel) needs nothing more than t.
inline float ease(Ease curve, float t) {
    // The ends are pinned so that a finished tween lands exactly on its target.
    if (!(t > 0)) return 0;
    if (t >= 1) return curve == Ease::Punch ? 0.0f : 1.0f;
    return curve == Ease::Linear ? t : detail::curveAt(curve, t);
}

} // namespace mw
