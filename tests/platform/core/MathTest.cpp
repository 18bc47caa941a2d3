#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/core/Math.h"

using namespace mw;

namespace {

// The rotation of Euler angles as the engine defines it: z first, then x, then y, each a turn
// of the given degrees about that axis.
Quat threeTurns(const Vec3& e) {
    constexpr float toRadians = 3.14159265358979323846f / 180.0f;
    return glm::angleAxis(e.y * toRadians, Vec3(0, 1, 0)) * glm::angleAxis(e.x * toRadians, Vec3(1, 0, 0)) *
           glm::angleAxis(e.z * toRadians, Vec3(0, 0, 1));
}

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

} // namespace

// A turn about one axis takes a shorter way than the product of three turns; it must give the
// very same bits, signs of zero included, or a scene's poses would drift from what they were.
TEST(EulerAngles, ATurnAboutOneAxisIsTheProductOfTheThreeTurnsBitForBit) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float angles[] = {0.0f,     -0.0f,    90.0f,  -90.0f, 180.0f, -180.0f, 359.99997f, 360.0f,   720.0f,
                            -1e-40f, 1e-40f,   1e-3f,  0.5f,   1e30f,  -1e30f,  inf,        -inf,
                            std::numeric_limits<float>::quiet_NaN()};
    for (int axis = 0; axis < 3; ++axis)
        for (float a : angles) {
            Vec3 e(0);
            e[axis] = a;
            const Quat got = quatFromEuler(e), want = threeTurns(e);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(bits(got[i]), bits(want[i])) << "axis " << axis << ", " << a << " degrees, part " << i;
        }
}

TEST(EulerAngles, TurnsAboutSeveralAxesAreAppliedZThenXThenY) {
    const struct {
        Vec3 euler;
        Vec3 in, out;
    } cases[] = {
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}, // z takes x to y, then x takes y to z
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z takes x to y, y leaves it there
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x takes y to z, y takes z to x
        {{-0.0f, 0, 0}, {0, 0, 1}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Vec3 got = rotate(quatFromEuler(c.euler), c.in);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.out[i], 1e-6f) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}
