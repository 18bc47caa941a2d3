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
// A drift slower than this is standing still; one that flips sign above it has turned back.
constexpr float kMoving = 0.3f;
// Deeper than this below its highest, what a frog stands on takes it under the water.
constexpr float kDeep = 1.2f;
// A part turned this far (radians) from its rest is moving: a jaw that snaps or opens. One
// that moves again after standing still this long (s) begins a new tell; the jaw passes its
// rest between snaps and the bite.
constexpr float kPartMoved = 0.005f;
constexpr double kJawQuiet = 1.5;
// Hazards that come out within this of one another come from one place; one this far beyond
// a screen edge is outside the lanes.
constexpr float kSameSpawn = 3.0f;
constexpr float kBeyond = 0.5f;
// A box whose length across the lanes changes by this much has turned.
constexpr float kShapeChange = 0.5f;
} // namespace

void MotionTracker::see(const Seen& seen, double now) {
    const Box& box = seen.box;
    const float z = box.centre().z;
    auto [it, added] = tracks_.try_emplace(seen.key);
    Track& t = it->second;
    const bool wrapped = !added && std::abs(z - t.lastZ) > kWrapJump;
    // A drift that has just turned back is measured afresh from where it turned, not
    // averaged with the way it came.
    const bool turned = !added && !wrapped && t.measured && now > t.lastT && std::abs(t.vz) > kMoving &&
                        (z - t.lastZ) * t.vz < 0 && std::abs(z - t.lastZ) / (now - t.lastT) > kMoving;
    if (turned) {
        t.anchorZ = t.lastZ;
        t.anchorT = t.lastT;
        t.vz = float((z - t.lastZ) / (now - t.lastT));
        t.turnsBack = true;
    }
    if (added || now - t.lastT > kForget || wrapped) {
        t.anchorZ = z;
        t.anchorT = now;
        if (wrapped) t.lo = 1e9f, t.hi = -1e9f; // its stretch is the whole lane
    } else if (now - t.anchorT >= kMinBaseline) {
        const float vz = float((z - t.anchorZ) / (now - t.anchorT));
        if (t.measured && std::abs(vz) > kMoving && std::abs(t.vz) > kMoving && (vz > 0) != (t.vz > 0))
            t.turnsBack = true;
        t.vz = vz;
        t.measured = true;
        if (now - t.anchorT > kMaxBaseline) {
            t.anchorZ = z;
            t.anchorT = now;
        }
    }
    t.lastZ = z;
    t.lastT = now;
    t.lo = std::min(t.lo, z);
    t.hi = std::max(t.hi, z);
    t.topY = box.max.y;
    t.highestTopY = std::max(t.highestTopY, box.max.y);

    // Going under and coming up again: the start of each dive, its length and the rhythm.
    const bool under = t.highestTopY - t.topY > kUnder;
    if (under && !t.under) {
        if (t.lastDive > -1e8) t.divePeriod = now - t.lastDive;
        t.lastDive = now;
    } else if (!under && t.under) {
        t.diveLength = now - t.lastDive;
    }
    t.under = under;
    const bool deep = t.highestTopY - t.topY > kDeep;
    if (deep && !t.deep) t.deepSince = now;
    if (!deep && t.deep && t.lastDive > -1e8) {
        t.deepFrom = t.deepSince - t.lastDive;
        t.deepTo = now - t.lastDive;
    }
    t.deep = deep;

    // Setting off from standing still and coming to a stop again: the start of each glide.
    if (t.measured) {
        const bool moving = std::abs(t.vz) > kMoving;
        if (!moving) t.stillSeen = true;
        if (moving && !t.gliding && t.stillSeen) {
            if (t.lastGlide > -1e8) t.glidePeriod = now - t.lastGlide;
            t.lastGlide = now;
            t.gliding = true;
        } else if (!moving && t.gliding) {
            t.glideLength = now - t.lastGlide;
            t.gliding = false;
        }
    }

    // A jaw that has stood at rest a while, then turns away from it: a tell begins.
    if (seen.partTurn >= 0) {
        t.hasJaw = true;
        t.restTurn = std::min(t.restTurn, seen.partTurn);
        const bool moving = seen.partTurn - t.restTurn > kPartMoved;
        if (moving && !t.jawMoving && now - t.jawStillSince >= kJawQuiet) t.lastTell = now;
        if (!moving && t.jawMoving) t.jawStillSince = now;
        if (!moving && t.jawStillSince < -1e8) t.jawStillSince = now;
        t.jawMoving = moving;
    }

    const float sizeX = box.max.x - box.min.x;
    if (t.sizeX >= 0 && std::abs(sizeX - t.sizeX) > kShapeChange) t.turning = true;
    if (t.sizeX < 0) t.sizeX = sizeX;
}

void MotionTracker::spawned(const Seen& seen, double now) {
    const Box& box = seen.box;
    const mw::Vec3 at = box.centre();
    for (Spawner& s : spawners_)
        if (std::abs(at.x - 0.5f * (s.minX + s.maxX)) < kSameSpawn && std::abs(at.z - s.z) < kSameSpawn) {
            const double gap = now - s.last;
            s.minGap = s.minGap > 0 ? std::min(s.minGap, gap) : gap;
            s.maxGap = std::max(s.maxGap, gap);
            s.last = now;
            s.lastKey = seen.key;
            return;
        }
    spawners_.push_back({box.min.x, box.max.x, at.z, box.half().z, now, 0, 0, seen.key});
}

void MotionTracker::observe(const SceneView& view, double now) {
    if (startedAt_ < 0) startedAt_ = now;
    now_ = now;
    // A hazard first seen beyond a screen edge once the scene runs has just come out there.
    for (const Seen& s : view.hazards) {
        const float z = s.box.centre().z;
        if (now > startedAt_ && !tracks_.count(s.key) && (z < view.leftEdgeZ - kBeyond || z > view.rightEdgeZ + kBeyond))
            spawned(s, now);
    }
    for (const Seen& s : view.hazards) see(s, now);
    for (const Seen& s : view.platforms) see(s, now);
    for (const Goal& g : view.goals) see({g.key, g.box, -1}, now);
    std::erase_if(tracks_, [now](const auto& entry) { return now - entry.second.lastT > kForget * 2; });
}

Motion MotionTracker::motionOf(std::uint64_t key) const {
    const auto it = tracks_.find(key);
    if (it == tracks_.end()) return {};
    const Track& t = it->second;
    Motion m;
    m.vz = t.vz;
    m.measured = t.measured;
    m.sunk = t.highestTopY - t.topY;
    m.lo = t.lo;
    m.hi = t.hi;
    m.turnsBack = t.turnsBack;
    m.lastDive = t.lastDive;
    m.diveLength = t.diveLength;
    m.divePeriod = t.divePeriod;
    m.deepFrom = t.deepFrom;
    m.deepTo = t.deepTo;
    m.deep = t.deep;
    m.lastGlide = t.lastGlide;
    m.glideLength = t.gliding ? std::max(t.glideLength, now_ - t.lastGlide) : t.glideLength;
    m.glidePeriod = t.glidePeriod;
    m.hasJaw = t.hasJaw;
    m.lastTell = t.lastTell;
    m.turning = t.turning;
    return m;
}

} // namespace autoplay
