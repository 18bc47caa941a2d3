#include "platform/render/Camera.h"

#include <string>

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mw {

using checks::formatNumber;

Camera* Camera::main(World& world) {
    // Asked for every frame (the renderer, each interface pin): the answer is kept until
    // anything it rests on may have changed, which the world's find version tells. Its values
    // are never shared between worlds, so the one kept answer cannot be another world's.
    thread_local std::uint64_t seenVersion = 0;
    thread_local Camera* seen = nullptr;
    if (world.findVersion() != seenVersion) {
        SceneObject* tagged = world.findWithTag("MainCamera");
        seen = tagged ? tagged->getComponent<Camera>() : nullptr;
        seenVersion = world.findVersion();
    }
    return seen;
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
