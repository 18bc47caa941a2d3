#include "platform/core/Math.h"

#include <cmath>

namespace mw {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

Quat axisAngle(const Vec3& axis, float degrees) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

} // namespace

float wrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // fmod of a tiny negative can land exactly on 360 after the add.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

namespace detail {

Quat threeTurns(const Vec3& e) {
    // z first, then x, then y: the rotation applied last is written leftmost.
    return axisAngle({0, 1, 0}, e.y) * axisAngle({1, 0, 0}, e.x) * axisAngle({0, 0, 1}, e.z);
}

} // namespace detail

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
