#pragma once
// Private to the physics .cpp files: conversions between the engine's glm types and Bullet's.
#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace mw::detail {

// A position and rotation without scale: what Bullet knows of a pose.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
inline Pose toPose(const btTransform& t) { return {toVec3(t.getOrigin()), toQuat(t.getRotation())}; }

} // namespace mw::detail
