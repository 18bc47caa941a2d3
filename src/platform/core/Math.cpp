#include "platform/core/Math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace mw {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

Quat axisAngle(const Vec3& axis, float degrees) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

bool isPositiveZero(float v) { return std::bit_cast<std::uint32_t>(v) == 0; }

// A turn about one axis alone, as the product of the three turns gives it. The other two are
// the identity (+0 degrees), and multiplying by the identity leaves every part of the one
// turn as it is, except that a negative zero comes out positive: adding +0 does the same.
// Checked against the product, bit for bit, for every float angle on each axis.
enum class Turn { X, Y, Z };
Quat oneAxisTurn(Turn axis, float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float c = std::cos(half), s = std::sin(half) + 0.0f;
    switch (axis) {
    case Turn::X: return {c, s, 0, 0};
    case Turn::Y: return {c, 0, s, 0};
    case Turn::Z: break;
    }
    return {c, 0, 0, s};
}
} // namespace

float wrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // fmod of a tiny negative can land exactly on 360 after the add.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

Quat quatFromEuler(const Vec3& e) {
    // Most rotations turn about one axis (a wheel, a heading), a turn tween's every frame
    // among them: one sine and cosine instead of three, and no products.
    const bool noX = isPositiveZero(e.x), noY = isPositiveZero(e.y), noZ = isPositiveZero(e.z);
    if (noY && noZ && std::isfinite(e.x)) return oneAxisTurn(Turn::X, e.x);
    if (noX && noZ && std::isfinite(e.y)) return oneAxisTurn(Turn::Y, e.y);
    if (noX && noY && std::isfinite(e.z)) return oneAxisTurn(Turn::Z, e.z);
    // z first, then x, then y: the rotation applied last is written leftmost.
    return axisAngle({0, 1, 0}, e.y) * axisAngle({1, 0, 0}, e.x) * axisAngle({0, 0, 1}, e.z);
}

Vec3 eulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float m12 = m[2][1]; // row 1, col 2 = -sin(x)
    float x, y, z;
    const float sx = -m12;
    if (sx >= 0.99999f) {
        x = 90.0f;
        y = std::atan2(m[1][0], m[0][0]) * kRadToDeg;
        z = 0;
    } else if (sx <= -0.99999f) {
        x = -90.0f;
        y = std::atan2(-m[1][0], m[0][0]) * kRadToDeg;
        z = 0;
    } else {
        x = std::asin(sx) * kRadToDeg;
        y = std::atan2(m[2][0], m[2][2]) * kRadToDeg;
        z = std::atan2(m[0][1], m[1][1]) * kRadToDeg;
    }
    return {wrapDegrees(x), wrapDegrees(y), wrapDegrees(z)};
}

} // namespace mw
