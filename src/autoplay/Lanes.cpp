#include "autoplay/Lanes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace autoplay {

namespace {
// A platform belongs to a row when its centre is this close to the row's line: a turned
// bridge's box reaches into the rows beside it.
constexpr float kPlatformReach = 1.5f;
// A frog this close across the lanes to a row's line is on that row, however close the rows.
constexpr float kRowReach = 1.5f;
// What is seen this far beyond a screen edge has not come into the lanes yet.
constexpr float kBeyondEdge = 0.5f;
// How far ahead the unsafe times of platforms are worked out.
constexpr double kHorizon = 6.0;
// A dive is kept clear of by this much either side.
constexpr double kDiveEarly = 0.3, kDiveLate = 0.15;
// The length of a dive until one has been seen from start to end.
constexpr double kDiveGuess = 4.0;
// A glide is kept clear of by this much either side, and until one has been seen from start
// to end or twice, it is taken to last this long and to come back this often.
constexpr double kGlideEarly = 2.2, kGlideLate = 0.2;
constexpr double kGlideGuess = 6.0, kGlidePeriodGuess = 20.0;
// A crocodile bites 10 to 12 s after the last time (the first time, that long after the stage
// starts and three quarters of a second more); the bite holds from then until its jaw has
// shut. Its jaw snaps for kTellLead before each bite, seen within kTellSeen: a bite due sooner
// than its tell could show is not coming then.
constexpr double kBiteMin = 10, kBiteMax = 12, kFirstBiteLag = 0.75;
constexpr double kBiteEarly = 0.3, kBiteLate = 1.2;
constexpr double kTellLead = 0.75, kTellSeen = 0.1;
// A bite whose tell has been seen comes at a known moment: kept clear of more narrowly.
constexpr double kToldEarly = 0.1, kToldLate = 1.0;

// What comes out of one place beyond the edge comes again: between the shortest and longest
// gaps seen (until one has been seen, a guess), give or take a little.
constexpr double kSpawnGapGuessMin = 6, kSpawnGapGuessMax = 10;
constexpr double kSpawnEarly = 0.5, kSpawnLate = 0.3, kSpawnSpread = 2;

// When standing on a platform is deadly from now to the horizon.
std::vector<Window> unsafeTimes(const Motion& m, double now, double sceneStart) {
    std::vector<Window> out;
    if (m.lastDive > -1e8) {
        // Once a dive has been seen whole, only its deep part drowns a frog; until then all of it.
        const double length = m.diveLength > 0 ? m.diveLength : kDiveGuess;
        const double from = m.deepTo > 0 ? m.deepFrom : 0, to = m.deepTo > 0 ? m.deepTo : length;
        if (now < m.lastDive + to + kDiveLate) out.push_back({m.lastDive + from - kDiveEarly, m.lastDive + to + kDiveLate});
        if (m.divePeriod > length)
            for (double at = m.lastDive + m.divePeriod; at < now + kHorizon; at += m.divePeriod)
                out.push_back({at + from - kDiveEarly, at + to + kDiveLate});
    }
    if (m.lastGlide > -1e8) {
        const double length = std::max(m.glideLength, kGlideGuess);
        const double period = m.glidePeriod > length ? m.glidePeriod : kGlidePeriodGuess;
        if (now < m.lastGlide + length + kGlideLate) out.push_back({m.lastGlide, m.lastGlide + length + kGlideLate});
        for (double at = m.lastGlide + period; at - kGlideEarly < now + kHorizon; at += period)
            out.push_back({at - kGlideEarly, at + length + kGlideLate});
    }
    if (m.hasJaw) {
        const bool told = m.lastTell > -1e8;
        const double last = told ? m.lastTell + kTellLead : sceneStart + kFirstBiteLag;
        if (told && now < last + kToldLate) out.push_back({last - kToldEarly, last + kToldLate});
        const double untold = now + kTellLead - kTellSeen;
        for (int k = 1; last + kBiteMin * k < now + kHorizon; ++k) {
            const double from = std::max(last + kBiteMin * k, untold), to = last + kBiteMax * k;
            if (from <= to) out.push_back({from - kBiteEarly, to + kBiteLate});
        }
    }
    return out;
}

// The next hazard a spawner sends out, not yet seen: it comes out at some time within
// [from, to], so it covers, at any moment, every place it could be by then.
std::optional<Mover> nextFrom(const Spawner& s, const MotionTracker& motion, double now) {
    const Motion m = motion.motionOf(s.lastKey);
    if (!m.measured || std::abs(m.vz) < 0.5f) return std::nullopt;
    // The gaps seen so far, widened to at least kSpawnSpread: a few gaps show little of how
    // much they vary.
    const double lo = s.minGap > 0 ? std::min(s.minGap, s.maxGap - kSpawnSpread) : kSpawnGapGuessMin;
    const double hi = s.maxGap > 0 ? std::max(s.maxGap, s.minGap + kSpawnSpread) : kSpawnGapGuessMax;
    const double from = s.last + lo - kSpawnEarly, to = s.last + hi + kSpawnLate;
    if (now > to) return std::nullopt; // it should have come: what comes is seen
    Mover out;
    out.z = s.z + m.vz * float(now - 0.5 * (from + to));
    out.half = s.half + std::abs(m.vz) * float(0.5 * (to - from));
    out.vz = m.vz;
    out.wraps = false;
    out.minX = s.minX;
    out.maxX = s.maxX;
    return out;
}

Mover moverOf(const Seen& seen, const MotionTracker& motion, const SceneView& view, double now) {
    const Motion m = motion.motionOf(seen.key);
    Mover out;
    out.z = seen.box.centre().z;
    out.half = seen.box.half().z;
    out.vz = m.vz;
    // Going down: deadly at once while how a dive goes is not known yet, or while it is deep.
    out.sinking = m.deepTo > 0 ? m.deep : m.sunk > kUnder;
    out.minX = seen.box.min.x;
    out.maxX = seen.box.max.x;
    out.wraps = out.z >= view.leftEdgeZ - kBeyondEdge && out.z <= view.rightEdgeZ + kBeyondEdge;
    out.turnsBack = m.turnsBack && m.hi > m.lo;
    out.lo = m.lo;
    out.hi = m.hi;
    if (out.turnsBack) out.wraps = false;
    out.unsafe = unsafeTimes(m, now, motion.startedAt());
    return out;
}

// Ground covers the row when a still solid box under the row stands higher than the water.
bool onGround(const SceneView& view, float x, float waterTop) {
    return std::any_of(view.ground.begin(), view.ground.end(),
                       [&](const Box& g) { return g.coversX(x) && g.max.y > waterTop; });
}
} // namespace

bool Mover::unsafeDuring(double t1, double t2) const {
    return std::any_of(unsafe.begin(), unsafe.end(), [&](const Window& w) { return t1 <= w.to && t2 >= w.from; });
}

float Lanes::zAt(const Mover& m, double t) const {
    const float z = m.z + m.vz * float(t - readAt);
    if (m.vz == 0) return z;
    if (m.turnsBack) {
        // Folded back into [lo, hi] as a swing to and fro does.
        const float span = m.hi - m.lo;
        const float run = std::fmod(std::fmod(z - m.lo, 2 * span) + 2 * span, 2 * span);
        return m.lo + (run <= span ? run : 2 * span - run);
    }
    const float span = rightEdgeZ - leftEdgeZ;
    if (!m.wraps || span <= 0 || span > 1e5f) return z;
    return leftEdgeZ + std::fmod(std::fmod(z - leftEdgeZ, span) + span, span);
}

// A frog stands short of a row's line after a hop across, and each sideways hop on a platform
// carries it a little further off: a fixed reach loses it on rows far apart.
int rowAt(const Lanes& lanes, float x) {
    const int n = int(lanes.rows.size());
    int best = -1;
    for (int i = 0; i < n; ++i)
        if (best < 0 || std::abs(lanes.rows[i].x - x) < std::abs(lanes.rows[best].x - x)) best = i;
    if (best < 0) return -1;
    float half = 1e9f;
    for (int next : {best - 1, best + 1})
        if (next >= 0 && next < n) half = std::min(half, 0.5f * std::abs(lanes.rows[next].x - lanes.rows[best].x));
    const float reach = n > 1 ? std::max(kRowReach, half) : kRowReach;
    return std::abs(lanes.rows[best].x - x) < reach ? best : -1;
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
        lanes.goals.push_back({g.slot, g.box.centre().z, g.box.half().z, moverOf({g.key, g.box, -1}, motion, view, now),
                               g.box.max.x});
    }
    for (const Seen& h : view.hazards) lanes.hazards.push_back(moverOf(h, motion, view, now));
    for (const Spawner& s : motion.spawners())
        if (auto coming = nextFrom(s, motion, now)) lanes.hazards.push_back(*coming);

    for (const Box& volume : view.rows) {
        const float x = volume.centre().x;
        if (x <= goalLine + 0.5f) continue; // the goal slots' own line is where a crossing ends
        Row row;
        row.x = x;
        row.minX = volume.min.x;
        row.maxX = volume.max.x;
        for (const Box& w : view.water)
            if (w.coversX(x) && !onGround(view, x, w.max.y)) row.river = true;
        for (const Seen& p : view.platforms)
            if (std::abs(p.box.centre().x - x) <= kPlatformReach && !motion.motionOf(p.key).turning)
                row.platforms.push_back(moverOf(p, motion, view, now));
        if (!row.platforms.empty() && !onGround(view, x, -1e9f)) row.river = true;
        lanes.rows.push_back(std::move(row));
    }
    return lanes;
}

} // namespace autoplay
