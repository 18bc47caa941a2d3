#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace mw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far back the back curves pull before they go (about a 10% dip).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    // Four parabolic hops, each lower than the last, that meet 1 at t = 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// 2 to the power x, for the exponents the expo and elastic curves use, all in [-10, 0]. exp2
// gives what pow(2, x) gives there, bit for bit (checked for every float in that range), at a
// fraction of the cost: a scale or fade with the default curve evaluates this every frame.
float twoTo(float x) { return std::exp2(x); }

// The in-out curves run the in-curve over the first half and its mirror over the second.
float inOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f, power - 1) * std::pow(t, power)
                    : 1 - std::pow(-2 * t + 2, power) / 2;
}

} // namespace

namespace detail {

float curveAt(Ease curve, float t) {
    const float u = 1 - t;
    switch (curve) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - u * u * u * u * u;
    case Ease::InOutQuint: return inOutPower(t, 5);
    case Ease::InExpo: return twoTo(10 * t - 10);
    case Ease::OutExpo: return 1 - twoTo(-10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? twoTo(20 * t - 10) / 2 : (2 - twoTo(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - u * u);
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * u * u)) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 - (kBack + 1) * u * u * u + kBack * u * u;
    case Ease::InOutBack: {
        const float s = 2 * t;
        if (t < 0.5f) return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
        const float r = s - 2;
        return (r * r * ((kBackInOut + 1) * r + kBackInOut) + 2) / 2;
    }
    case Ease::InBounce: return 1 - outBounce(u);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::InElastic: return -twoTo(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Ease::OutElastic: return twoTo(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3) + 1;
    // A damped wave that rises past 1 by about 9% at t = 1/3 and has all but settled by 2/3.
    case Ease::Spring: return 1 - std::pow(u, 6.0f) * std::cos(3 * kPi * t);
    // Three swings out and back whose reach falls off to nothing at the end.
    case Ease::Punch: return u * std::sin(6 * kPi * t);
    }
    return t;
}

} // namespace detail

} // namespace mw
