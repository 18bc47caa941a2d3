#pragma once
// The engine's vector vocabulary. Euler angles are degrees, applied z, then x, then y,
// and read back in [0, 360).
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

Quat quatFromEuler(const Vec3& degrees);
Vec3 eulerFromQuat(const Quat& q);

// Wraps an angle into [0, 360).
float wrapDegrees(float degrees);

inline Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

} // namespace mw
