#include <gtest/gtest.h>

#include <bit>
#include <cmath>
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

// Poses are worked out with transformPoint where they once were with glm's product; a scene's
// poses stay as they were only if the two agree in every bit, signs of zero included. A NaN
// stays a NaN, but which of two NaNs comes out (its sign) is the order of the operands in each
// machine instruction, which the compiler may swap at will, in glm's own code too (an
// unoptimised build gives another than an optimised one): for NaNs only NaN-ness is compared.
TEST(TransformPoint, IsGlmsProductBitForBit) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-40f, -1e-40f, 3.4e38f, -3.4e38f, inf, -inf, nan};
    std::uint32_t state = 12345; // a fixed stream of arbitrary floats, the same every run
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        const float unit = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        return (unit - 0.5f) * 200.0f;
    };
    auto check = [](const glm::mat4& m, const Vec3& p, const char* what) {
        const Vec3 got = transformPoint(m, p), want = Vec3(m * glm::vec4(p, 1));
        for (int i = 0; i < 3; ++i) {
            if (std::isnan(want[i])) {
                ASSERT_TRUE(std::isnan(got[i])) << what << ", part " << i;
                continue;
            }
            ASSERT_EQ(bits(got[i]), bits(want[i])) << what << ", part " << i;
        }
    };
    for (int round = 0; round < 2000; ++round) {
        glm::mat4 m;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) m[c][r] = next();
        check(m, Vec3(next(), next(), next()), "arbitrary");
        // A pose's matrix: a turn, a scale and a shift, as the objects' are.
        const glm::mat4 pose = glm::translate(glm::mat4(1), Vec3(next(), next(), next())) *
                               glm::mat4_cast(quatFromEuler(Vec3(next(), next(), next()))) *
                               glm::scale(glm::mat4(1), Vec3(next(), next(), next()));
        check(pose, Vec3(next(), next(), next()), "a pose");
        check(glm::inverse(pose), Vec3(next(), next(), next()), "a pose's inverse");
    }
    for (float a : specials)
        for (float b : specials) {
            glm::mat4 m(1);
            m[3] = glm::vec4(a, b, -0.0f, 1);
            m[0][1] = b;
            check(m, Vec3(b, a, -0.0f), "special values");
            check(glm::mat4(1), Vec3(a, -0.0f, b), "the identity");
        }
}
