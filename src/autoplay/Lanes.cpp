#include "autoplay/Lanes.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {
// A lane object belongs to a row when its box reaches this close to the row's centre line.
constexpr float kRowReach = 1.0f;
// A platform whose top has dropped this far below its highest is going under.
constexpr float kSinking = 0.15f;

Mover moverOf(const Seen& seen, const MotionTracker& motion) {
    const Motion m = motion.motionOf(seen.key);
    return {seen.box.centre().z, seen.box.half().z, m.vz, m.sunk > kSinking};
}

// Ground covers the row when a still solid box under the row stands higher than the water.
bool onGround(const SceneView& view, float x, float waterTop) {
    return std::any_of(view.ground.begin(), view.ground.end(),
                       [&](const Box& g) { return g.coversX(x) && g.max.y > waterTop; });
}
} // namespace

float Lanes::zAt(const Mover& m, double t) const {
    const float z = m.z + m.vz * float(t - readAt);
    const float span = rightEdgeZ - leftEdgeZ;
    if (m.vz == 0 || span <= 0 || span > 1e5f) return z;
    return leftEdgeZ + std::fmod(std::fmod(z - leftEdgeZ, span) + span, span);
}

Lanes readLanes(const SceneView& view, const MotionTracker& motion, const std::vector<bool>& filled, double now) {
    Lanes lanes;
    lanes.readAt = now;
    lanes.leftEdgeZ = view.leftEdgeZ;
    lanes.rightEdgeZ = view.rightEdgeZ;

    float goalLine = -1e9f;
    for (const Goal& g : view.goals) {
        goalLine = std::max(goalLine, g.box.max.x);
        if (g.slot < int(filled.size()) && filled[g.slot]) continue;
        lanes.goals.push_back({g.slot, g.box.centre().z, g.box.half().z});
    }

    for (float x : view.rowXs) {
        if (x <= goalLine + 0.5f) continue; // the goal slots' own line is where a crossing ends
        Row row;
        row.x = x;
        for (const Box& w : view.water)
            if (w.coversX(x) && !onGround(view, x, w.max.y)) row.river = true;
        for (const Seen& h : view.hazards)
            if (h.box.coversX(x, kRowReach)) row.hazards.push_back(moverOf(h, motion));
        for (const Seen& p : view.platforms)
            if (p.box.coversX(x, kRowReach)) row.platforms.push_back(moverOf(p, motion));
        if (!row.platforms.empty() && !onGround(view, x, -1e9f)) row.river = true;
        lanes.rows.push_back(std::move(row));
    }
    return lanes;
}

} // namespace autoplay
