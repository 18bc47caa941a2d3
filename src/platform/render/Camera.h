#pragma once
// What the renderer looks through: the object's pose is the eye, looking along its forward
// axis (+z). The game's view is orthographic; perspective is there for debugging views.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace mw {

class World;

class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;
    static constexpr float kDefaultFieldOfView = 60;
    static constexpr float kDefaultNear = 0.3f;
    static constexpr float kDefaultFar = 1000;

    bool orthographic = true;
    float orthographicSize = kDefaultOrthographicSize; // half the view height, in world units
    float fieldOfView = kDefaultFieldOfView;           // vertical, in degrees, for perspective
    float nearClip = kDefaultNear;
    float farClip = kDefaultFar;
    Color background{0, 0, 0, 1};

    static void bind(Fields<Camera>& f) {
        f.field("orthographic", &Camera::orthographic)
            .field("orthographicSize", &Camera::orthographicSize)
            .field("fieldOfView", &Camera::fieldOfView)
            .field("near", &Camera::nearClip)
            .field("far", &Camera::farClip)
            .field("background", &Camera::background);
    }

    // The camera on the active object tagged "MainCamera", if there is one.
    static Camera* main(World& world);

    // A view that would divide by zero or turn inside out (no height, a field of view that is
    // not between 0 and 180 degrees, a near plane not before the far one) is reported and
    // replaced by the default, so the renderer never builds a broken projection.
    void awake() override;
};

} // namespace mw
