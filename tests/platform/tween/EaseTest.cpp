/*
 * Checks the easing curves in two ways. A table of hand-worked samples pins the shape of each
 * formula between the ends, and a loop over the whole enum pins the ends themselves, the clamping
 * outside them and the absence of jumps beside them. A curve added to the enum after Punch needs
 * the loop's bound moved as well as samples of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace mw {
namespace {

// The worked text is never evaluated; it is printed when a sample fails. In-out curves are sampled
// at 0.25 or 0.75, because at 0.5 such a symmetric curve gives 0.5 whatever its power, and a wrong
// exponent would pass.
struct Sample {
    Ease curve;
    float t;
    float expected;
    const char* worked; // the value worked out by hand from the curve's formula
};

// Back: c1 = 1.70158, c3 = c1 + 1; in-out back uses c2 = c1 * 1.525.
const std::vector<Sample> kSamples = {
    {Ease::Linear, 0.3f, 0.3f, "t"},
    {Ease::InSine, 0.5f, 0.2928932f, "1 - cos(pi/4)"},
    {Ease::OutSine, 0.5f, 0.7071068f, "sin(pi/4)"},
    {Ease::InOutSine, 0.25f, 0.1464466f, "(1 - cos(pi/4)) / 2"},
    {Ease::InQuad, 0.5f, 0.25f, "0.5^2"},
    {Ease::OutQuad, 0.5f, 0.75f, "1 - 0.5^2"},
    {Ease::InOutQuad, 0.25f, 0.125f, "2 * 0.25^2"},
    {Ease::InOutQuad, 0.75f, 0.875f, "1 - 0.5^2 / 2"},
    {Ease::InCubic, 0.5f, 0.125f, "0.5^3"},
    {Ease::OutCubic, 0.5f, 0.875f, "1 - 0.5^3"},
    {Ease::InOutCubic, 0.25f, 0.0625f, "4 * 0.25^3"},
    {Ease::InQuart, 0.5f, 0.0625f, "0.5^4"},
    {Ease::OutQuart, 0.5f, 0.9375f, "1 - 0.5^4"},
    {Ease::InOutQuart, 0.25f, 0.03125f, "8 * 0.25^4"},
    {Ease::InQuint, 0.5f, 0.03125f, "0.5^5"},
    {Ease::OutQuint, 0.5f, 0.96875f, "1 - 0.5^5"},
    {Ease::InOutQuint, 0.75f, 0.984375f, "1 - 0.5^5 / 2"},
    {Ease::InExpo, 0.5f, 0.03125f, "2^(5 - 10)"},
    {Ease::OutExpo, 0.5f, 0.96875f, "1 - 2^-5"},
    {Ease::InOutExpo, 0.25f, 0.015625f, "2^(5 - 10) / 2"},
    {Ease::InCirc, 0.5f, 0.1339746f, "1 - sqrt(0.75)"},
    {Ease::OutCirc, 0.5f, 0.8660254f, "sqrt(1 - 0.25)"},
    {Ease::InOutCirc, 0.25f, 0.0669873f, "(1 - sqrt(0.75)) / 2"},
    {Ease::InBack, 0.5f, -0.0876975f, "c3/8 - c1/4"},
    {Ease::OutBack, 0.5f, 1.0876975f, "1 - c3/8 + c1/4"},
    {Ease::InOutBack, 0.25f, -0.0996818f, "0.25 * ((c2 + 1) / 2 - c2) / 2"},
    {Ease::OutBounce, 0.2f, 0.3025f, "7.5625 * 0.2^2"},
    {Ease::OutBounce, 0.5f, 0.765625f, "7.5625 * (0.5 - 1.5/2.75)^2 + 0.75"},
    {Ease::InBounce, 0.5f, 0.234375f, "1 - OutBounce(0.5)"},
    {Ease::InOutBounce, 0.25f, 0.1171875f, "(1 - OutBounce(0.5)) / 2"},
    {Ease::InElastic, 0.5f, -0.015625f, "-2^-5 * sin(-5.75 * 2pi/3) = -2^-5 * 0.5"},
    {Ease::OutElastic, 0.5f, 1.015625f, "2^-5 * sin(4.25 * 2pi/3) + 1 = 2^-5 * 0.5 + 1"},
    {Ease::Spring, 1.0f / 3, 1.0877915f, "1 - (2/3)^6 * cos(pi) = 1 + 64/729"},
    {Ease::Spring, 0.5f, 1.0f, "1 - 0.5^6 * cos(1.5 pi)"},
    {Ease::Spring, 2.0f / 3, 0.9986283f, "1 - (1/3)^6 * cos(2 pi) = 1 - 1/729"},
    {Ease::Punch, 1.0f / 12, 0.9166667f, "(11/12) * sin(pi/2)"},
    {Ease::Punch, 0.25f, -0.75f, "0.75 * sin(1.5 pi)"},
    {Ease::Punch, 0.5f, 0.0f, "0.5 * sin(3 pi)"},
};

TEST(Ease, CurvesMatchTheirFormulasAtSamplePoints) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(std::string("curve ") + std::to_string(int(s.curve)) + " at t = " + std::to_string(s.t) + ": " + s.worked);
        // The expected values are rounded to about seven digits and the curves work in float, so
        // the tolerance covers rounding only.
        EXPECT_NEAR(ease(s.curve, s.t), s.expected, 2e-6f);
    }
}

// Walks every curve, Punch being the last one declared.
TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyWhereItSettles) {
    for (int i = 0; i <= int(Ease::Punch); ++i) {
        const auto curve = static_cast<Ease>(i);
        SCOPED_TRACE("curve " + std::to_string(i));
        // Punch swings around zero and comes back to it; the other curves settle at one.
        const float end = curve == Ease::Punch ? 0.0f : 1.0f;
        // Exact on purpose. The plain formula of InExpo, 2^(10t - 10), gives 2^-10, about 0.001,
        // at t = 0: the loose check below would let that through, this one does not.
        EXPECT_EQ(ease(curve, 0.0f), 0.0f);
        EXPECT_EQ(ease(curve, 1.0f), end);
        // Outside [0, 1] the curve holds its end values.
        EXPECT_EQ(ease(curve, -0.5f), 0.0f);
        // Without clamping, InQuad would give 1.5^2 = 2.25 here.
        EXPECT_EQ(ease(curve, 1.5f), end);
        // Just inside the ends it is close to them: no curve jumps at either end.
        EXPECT_NEAR(ease(curve, 1e-4f), 0.0f, 0.02f);
        // The 0.02 leaves room for the steepest ends, those of the circular curves: InCirc at
        // 0.9999 is 1 - sqrt(1 - 0.9999^2), about 0.986.
        EXPECT_NEAR(ease(curve, 1 - 1e-4f), end, 0.02f);
    }
}

} // namespace
} // namespace mw
