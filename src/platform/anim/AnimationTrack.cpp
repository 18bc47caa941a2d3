/*
 * Turns a clip time into a pose: apply looks the target up, samples the keys and writes the vector
 * through the setter its property selects. sample relies on values having an entry for each time,
 * which Animator::buildTracks checks before it makes a track.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace mw {

std::optional<AnimatedProperty> parseAnimatedProperty(std::string_view name) {
    if (name == "position") return AnimatedProperty::Position;
    if (name == "rotation") return AnimatedProperty::Rotation;
    if (name == "scale") return AnimatedProperty::Scale;
    return std::nullopt;
}

Vec3 AnimationTrack::sample(double time) const {
    if (values.empty()) return Vec3(0);
    // Finds the first key strictly later than time. With keys at 0, 0.2 and 0.4, time 0.2 gives
    // index 2, and time 0.3 then gives f = 0.5. Of equal keys the last one wins, and t1 - t0 can't
    // be 0.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    if (after == times.begin()) return values.front();
    if (after == times.end()) return values.back();
    const std::size_t next = static_cast<std::size_t>(after - times.begin());
    const double t0 = times[next - 1], t1 = times[next];
    const float f = static_cast<float>((time - t0) / (t1 - t0));
    return values[next - 1] + (values[next] - values[next - 1]) * f;
}

void AnimationTrack::apply(double time) const {
    SceneObject* object = target.get();
    if (!object) return;
    const Vec3 v = sample(time);
    switch (property) {
    case AnimatedProperty::Position: object->setLocalPosition(v); break;
    case AnimatedProperty::Rotation: object->setLocalEulerAngles(v); break;
    case AnimatedProperty::Scale: object->setLocalScale(v); break;
    }
}

} // namespace mw
