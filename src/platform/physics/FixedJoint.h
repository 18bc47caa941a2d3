#pragma once
// Welds the body on this object to another body, or to the world where it stands: the body then
// follows and turns with its partner. The weld keeps the two poses the bodies had when it was
// made. Removing the joint (or disabling it) frees the body.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RigidBody.h"

namespace mw {

class FixedJoint : public Component {
public:
    // Empty: welded to the world. A partner that is later destroyed leaves this body free.
    ComponentRef<RigidBody> connectedBody;

    static void bind(Fields<FixedJoint>& f) { f.field("connectedBody", &FixedJoint::connectedBody).optional(); }

    // Welds to `body` (null: to the world) in the pose the two have now.
    void setConnectedBody(RigidBody* body);

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::BulletWorld;
    // Takes the present poses as the weld; also run when the field was set directly.
    void capture();

    bool captured_ = false;
    ComponentHandle capturedFor_;
    // This body's pose in the partner's frame (in the world's, with no partner).
    Vec3 anchorPosition_{0, 0, 0};
    Quat anchorRotation_{1, 0, 0, 0};
    std::uint64_t version_ = 0; // bumped by each capture, so Physics rebuilds the weld
};

} // namespace mw
