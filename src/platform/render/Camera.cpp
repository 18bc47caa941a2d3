#include "platform/render/Camera.h"

#include <string>

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

using checks::formatNumber;

Camera* Camera::main(World& world) {
    SceneObject* tagged = world.findWithTag("MainCamera");
    return tagged ? tagged->getComponent<Camera>() : nullptr;
}

void Camera::awake() {
    const std::string where = checks::where(*this) + ": ";
    // Written as negated comparisons so a NaN fails them too.
    if (!(orthographicSize > 0)) {
        logLine(where + "orthographicSize must be above 0, got " + formatNumber(orthographicSize) + "; using " +
                formatNumber(kDefaultOrthographicSize));
        orthographicSize = kDefaultOrthographicSize;
    }
    if (!(fieldOfView > 0 && fieldOfView < 180)) {
        logLine(where + "fieldOfView must be between 0 and 180 degrees, got " + formatNumber(fieldOfView) +
                "; using " + formatNumber(kDefaultFieldOfView));
        fieldOfView = kDefaultFieldOfView;
    }
    if (!(nearClip < farClip)) {
        logLine(where + "near (" + formatNumber(nearClip) + ") must be less than far (" + formatNumber(farClip) +
                "); using " + formatNumber(kDefaultNear) + " and " + formatNumber(kDefaultFar));
        nearClip = kDefaultNear;
        farClip = kDefaultFar;
    }
}

} // namespace mw
