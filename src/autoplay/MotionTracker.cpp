#include "autoplay/MotionTracker.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {
// A move of more than this in one frame is a wrap to the other screen edge, not a drift.
constexpr float kWrapJump = 3.0f;
// The drift is measured over at least this long, so one physics step between two frames does
// not read as a stop; and re-based after this long, so the reading stays current.
constexpr double kMinBaseline = 0.08;
constexpr double kMaxBaseline = 1.0;
// Forget what has not been seen for this long (it was removed, or hidden).
constexpr double kForget = 2.0;
} // namespace

void MotionTracker::see(std::uint64_t key, const Box& box, double now) {
    const float z = box.centre().z;
    auto [it, added] = tracks_.try_emplace(key);
    Track& t = it->second;
    if (added || now - t.lastT > kForget || std::abs(z - t.lastZ) > kWrapJump) {
        t.anchorZ = z;
        t.anchorT = now;
    } else if (now - t.anchorT >= kMinBaseline) {
        t.vz = float((z - t.anchorZ) / (now - t.anchorT));
        t.measured = true;
        if (now - t.anchorT > kMaxBaseline) {
            t.anchorZ = z;
            t.anchorT = now;
        }
    }
    t.lastZ = z;
    t.lastT = now;
    t.topY = box.max.y;
    t.highestTopY = std::max(t.highestTopY, box.max.y);
}

void MotionTracker::observe(const SceneView& view, double now) {
    for (const Seen& s : view.hazards) see(s.key, s.box, now);
    for (const Seen& s : view.platforms) see(s.key, s.box, now);
    std::erase_if(tracks_, [now](const auto& entry) { return now - entry.second.lastT > kForget * 2; });
}

Motion MotionTracker::motionOf(std::uint64_t key) const {
    const auto it = tracks_.find(key);
    if (it == tracks_.end()) return {};
    return {it->second.vz, it->second.measured, it->second.highestTopY - it->second.topY};
}

} // namespace autoplay
