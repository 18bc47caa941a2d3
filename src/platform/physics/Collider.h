#pragma once
// The base of every collision shape on a scene object. Behaviours hear other colliders through
// onTriggerEnter(Collider&); Physics reads the shape before each step.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace mw {

class RigidBody;

class Collider : public Component {
public:
    // A trigger reports entries and pushes nothing.
    bool isTrigger = false;

    // The body this collider moves with: the one on its own object, else the nearest one above
    // it; null for a static collider.
    RigidBody* attachedRigidBody() const;

    // The shape as a box in the object's local space, before the object's scale. Every shape
    // the game uses is a box, so Physics builds boxes only.
    struct LocalBox {
        Vec3 center{0, 0, 0};
        Vec3 size{1, 1, 1};
        bool operator==(const LocalBox&) const = default;
    };
    virtual LocalBox localBox() const = 0;

    void onEnable() override;
    void onDisable() override;
};

} // namespace mw
