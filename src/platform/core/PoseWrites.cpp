#include "platform/core/PoseWrites.h"

#include <cstring>

#include "platform/core/SceneObject.h"

namespace mw {

namespace {
// Bit for bit, so -0 against 0, or a NaN, counts as a change and is written.
bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

// The same working-out as SceneObject::setPosition.
Vec3 localFor(const SceneObject& object, const Vec3& p) {
    const SceneObject* parent = object.parent();
    return parent ? Vec3(parent->worldToLocal() * glm::vec4(p, 1)) : p;
}
} // namespace

bool positionWouldStay(const SceneObject& object, const Vec3& p) {
    return sameBits(localFor(object, p), object.localPosition());
}

bool setPositionUnlessThere(SceneObject& object, const Vec3& p) {
    // Not the world position: read back through the parents it may differ from p by a rounding
    // although the local position would come out the same.
    const Vec3 local = localFor(object, p);
    if (sameBits(local, object.localPosition())) return false;
    // What setPosition would store, worked out once.
    object.setLocalPosition(local);
    return true;
}

} // namespace mw
