#pragma once
// The engine's vector vocabulary. Euler angles are degrees, applied z, then x, then y,
// and read back in [0, 360).
#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace detail {
// The rotation of Euler angles as the product of their three turns.
Quat threeTurns(const Vec3& degrees);

inline bool isPositiveZero(float v) { return std::bit_cast<std::uint32_t>(v) == 0; }

// A turn about one axis alone, as the product of the three turns gives it. The other two are
// the identity (+0 degrees), and multiplying by the identity leaves every part of the one turn
// as it is, except that a negative zero comes out positive, as adding +0 makes it. Checked
// against the product, bit for bit, for every float angle on each axis.
inline Quat oneAxisTurn(int axis, float degrees) {
    constexpr float toRadians = 3.14159265358979323846f / 180.0f;
    const float half = degrees * toRadians * 0.5f;
    const float c = std::cos(half), s = std::sin(half) + 0.0f;
    if (axis == 0) return {c, s, 0, 0};
    if (axis == 1) return {c, 0, s, 0};
    return {c, 0, 0, s};
}
} // namespace detail

// Most rotations turn about one axis (a wheel, a heading), a turn tween's every frame among
// them: one sine and cosine then, instead of three and two products. Inline for them.
inline Quat quatFromEuler(const Vec3& e) {
    using detail::isPositiveZero;
    const bool noX = isPositiveZero(e.x), noY = isPositiveZero(e.y), noZ = isPositiveZero(e.z);
    if (noY && noZ && std::isfinite(e.x)) return detail::oneAxisTurn(0, e.x);
    if (noX && noZ && std::isfinite(e.y)) return detail::oneAxisTurn(1, e.y);
    if (noX && noY && std::isfinite(e.z)) return detail::oneAxisTurn(2, e.z);
    return detail::threeTurns(e);
}
Vec3 eulerFromQuat(const Quat& q);

// Wraps an angle into [0, 360).
float wrapDegrees(float degrees);

inline Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

// A point through a matrix: Vec3(m * glm::vec4(p, 1)), bit for bit (glm's sums, in glm's order,
// the fourth row left out). Inline, where GCC leaves glm's operator* a call: every pose worked
// out under a parent, and every body the physics writes back, goes through it.
inline Vec3 transformPoint(const glm::mat4& m, const Vec3& p) {
    return Vec3((m[0][0] * p.x + m[1][0] * p.y) + (m[2][0] * p.z + m[3][0]),
                (m[0][1] * p.x + m[1][1] * p.y) + (m[2][1] * p.z + m[3][1]),
                (m[0][2] * p.x + m[1][2] * p.y) + (m[2][2] * p.z + m[3][2]));
}

} // namespace mw
