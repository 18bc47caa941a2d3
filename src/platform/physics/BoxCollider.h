#pragma once
// A box-shaped collider, sized in the object's local space and scaled with the object.
#include "platform/physics/Collider.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class BoxCollider final : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    static void bind(Fields<BoxCollider>& f) {
        f.field("center", &BoxCollider::center)
            .field("size", &BoxCollider::size)
            .field<bool>("isTrigger", &BoxCollider::isTrigger);
    }

    LocalBox localBox() const override { return {center, size}; }
};

} // namespace mw
