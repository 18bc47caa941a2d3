#include "frog/CmFllw.h"

#include <algorithm>

#include "game/Tags.h"
#include "platform/core/PoseWrites.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "play/StageTimings.h"

namespace game {

namespace {
constexpr float kPanInX = 117;
constexpr float kViewHalfHeight = 23;

constexpr float kBehindFrog = 35;
// Per frame the camera closes this times the frame's delta of the gap: 4 % at 100 fps.
constexpr double kEasePerSecond = 4;

// Between frogs: still for a second, then a second's drift to the waiting place.
constexpr float kWaitingX = 113;
constexpr double kReleaseStill = 1;
constexpr double kReleaseDrift = 1;
} // namespace

void CmFllw::start() {
    schedule("FindFrg", timings::kFirstFindDelay);
    world().subsystem<mw::Tweens>()
        .moveTo(object(), {kPanInX, 0, 0}, mw::Axis::X)
        .duration(timings::kPanInSeconds)
        .curve(mw::Ease::Linear);
    if (auto* camera = object().getComponent<mw::Camera>()) camera->orthographicSize = kViewHalfHeight;
}

void CmFllw::lateUpdate() {
    if (frg) {
        const mw::Vec3 at = object().position();
        targPosit = {frg->position().x + kBehindFrog, at.y, at.z};
        const double t = std::clamp(world().time().deltaTime * kEasePerSecond, 0.0, 1.0);
        // Once the camera has closed in, the eased point is where it stands: no write, so what
        // hangs on the camera (the interface pins) sees it has not moved.
        mw::setPositionUnlessThere(object(), glm::mix(at, targPosit, static_cast<float>(t)));
    }
    if (fndNewFrg) {
        frg = {};
        fndNewFrg = false;
        world().subsystem<mw::Tweens>()
            .moveTo(object(), {kWaitingX, 0, 0}, mw::Axis::X)
            .duration(kReleaseDrift)
            .delay(kReleaseStill)
            .curve(mw::Ease::Linear);
        schedule("FindFrg", timings::kNextFrogDelay);
    }
}

void CmFllw::FindFrg() { frg = world().findWithTag(tags::kPlayer); }

} // namespace game
