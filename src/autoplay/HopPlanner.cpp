#include "autoplay/HopPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace autoplay {

namespace {

constexpr int kDepth = 3;
constexpr std::array<double, 5> kWaits{0, 0.1, 0.25, 0.5, 0.8};
// The first press is timed more finely: a gap that opens for a moment is missed by coarse steps.
constexpr std::array<double, 11> kFirstWaits{0, 0.05, 0.1, 0.15, 0.25, 0.35, 0.5, 0.65, 0.8, 1.0, 1.3};
constexpr std::array<Move, 4> kMoves{Move::Forward, Move::Left, Move::Right, Move::Back};
// Room kept between the frog and a hazard along the lane and across it, and time kept either
// side of a passing.
constexpr float kHazardRoom = 0.35f;
constexpr float kAcrossRoom = 0.15f;
constexpr double kTimeRoom = 0.05;
// Points along the interval at which the path of what swings to and fro is sampled.
constexpr int kSweepSamples = 8;
// Room kept from a screen edge.
constexpr float kEdgeRoom = 0.6f;
// How long a sequence's last place must stay safe, so that the next plan has a way on; a
// sequence that stops short of the full depth must stay safe a little longer for each hop it
// leaves out (waiting where the way on closes is how a frog gets trapped).
constexpr double kRestAfter = 0.45;
constexpr double kRestPerHopLeft = 0.2;
// A place that stays safe for longer is worth more (up to the last of these): a slow lorry's
// length ahead leaves no way out to a frog that waits in front of it.
constexpr std::array<double, 3> kLongerRests{1.0, 1.6, 2.4};
constexpr float kRestWorth = 1.0f;
// What a plan is worth: rows crossed, a filled goal, and getting there soon.
constexpr float kRowWorth = 10;
constexpr float kGoalWorth = 60;
constexpr float kAlignWorth = 1.0f;
constexpr float kTimeCost = 2.0f;
// Each unit of the way round something standing still ahead costs this (more than the time a
// sideways hop takes is worth, so the frog goes round early); what drifts slower than kStill
// stands still.
constexpr float kColumnCost = 2.5f;
// Near the goal line a ride is judged by where it takes the frog this far ahead (seconds).
constexpr float kDriftLook = 1.0f;
// The soonest hop on (or into a goal slot) is looked for up to this long ahead, at this step:
// a plan of a few short waits misses a gap or a platform that comes a little later, and
// wanders off the place it comes to meanwhile.
constexpr double kForwardLook = 4.0, kSoonStep = 0.05;
// Plans within this much worth of each other (a tenth of a second's) are near enough the same
// for `vary` to choose between.
constexpr float kTieSpread = 0.2f;
// A still thing this close across the lanes to a row's line stands in that row.
constexpr float kRowReach = 1.0f;
constexpr float kStill = 0.05f;

// A stretch of the frog's way: from (x1, z1) at t1 to (x2, z2) at t2, in a straight line.
struct Leg {
    double t1, t2;
    float x1, x2, z1, z2;

    float xAt(double t) const { return t2 > t1 ? x1 + (x2 - x1) * float((t - t1) / (t2 - t1)) : x2; }
    float zAt(double t) const { return t2 > t1 ? z1 + (z2 - z1) * float((t - t1) / (t2 - t1)) : z2; }
};

struct Planner {
    const Lanes& lanes;
    const HopModel& hop;
    float targetZ;

    float zOf(const FrogState& s, double t) const { return s.z + s.vz * float(t - s.zAt); }

    bool insideEdges(float lo, float hi) const {
        return lo > lanes.leftEdgeZ + kEdgeRoom && hi < lanes.rightEdgeZ - kEdgeRoom;
    }

    // When, within the leg, the frog is within reach of [minX, maxX] across the lanes.
    bool acrossWindow(const Leg& leg, float minX, float maxX, double& u1, double& u2) const {
        const float lo = minX - hop.frogHalfX - kAcrossRoom, hi = maxX + hop.frogHalfX + kAcrossRoom;
        if (leg.x1 == leg.x2 || leg.t2 <= leg.t1) {
            u1 = leg.t1;
            u2 = leg.t2;
            return leg.x1 >= lo && leg.x1 <= hi;
        }
        const double rate = (leg.x2 - leg.x1) / (leg.t2 - leg.t1);
        double a = leg.t1 + (lo - leg.x1) / rate, b = leg.t1 + (hi - leg.x1) / rate;
        if (a > b) std::swap(a, b);
        u1 = std::max(a, leg.t1);
        u2 = std::min(b, leg.t2);
        return u1 <= u2;
    }

    // No hazard touches the frog anywhere along the leg.
    bool clearOfHazards(const Leg& leg) const {
        const float span = lanes.rightEdgeZ - lanes.leftEdgeZ;
        const bool wraps = span > 0 && span < 1e5f;
        // Most hazards are on other rows: those out of the leg's reach across the lanes are
        // passed over before any sum of times.
        const float reachX = hop.frogHalfX + kAcrossRoom;
        const float legLo = std::min(leg.x1, leg.x2) - reachX, legHi = std::max(leg.x1, leg.x2) + reachX;
        for (const Mover& h : lanes.hazards) {
            if (h.maxX < legLo || h.minX > legHi) continue;
            double u1, u2;
            if (!acrossWindow(leg, h.minX, h.maxX, u1, u2)) continue;
            const float fz1 = leg.zAt(u1), fz2 = leg.zAt(u2);
            const float lo = std::min(fz1, fz2) - hop.frogHalf, hi = std::max(fz1, fz2) + hop.frogHalf;
            u1 -= kTimeRoom;
            u2 += kTimeRoom;
            const float reach = h.half + kHazardRoom;
            // The hazard's unwrapped centre sweeps [a, b] over the window; it is wrapped back
            // into the screen, so any copy a whole number of spans apart counts too. What
            // swings to and fro sweeps what its folded path covers.
            const bool copies = wraps && h.wraps && !h.turnsBack;
            const float za = copies ? h.z + h.vz * float(u1 - lanes.readAt) : lanes.zAt(h, u1);
            const float zb = za + h.vz * float(u2 - u1);
            float a = std::min(za, zb), b = std::max(za, zb);
            if (h.turnsBack) a = b = za;
            for (int i = 1; h.turnsBack && i <= kSweepSamples; ++i) {
                const float z = lanes.zAt(h, u1 + (u2 - u1) * i / kSweepSamples);
                a = std::min(a, z), b = std::max(b, z);
            }
            if (!copies) {
                if (b >= lo - reach && a <= hi + reach) return false;
                continue;
            }
            // Some copy k spans on meets the frog when k * span lies in [lo - reach - b, hi + reach - a].
            if (std::ceil((lo - reach - b) / span) <= std::floor((hi + reach - a) / span)) return false;
        }
        return true;
    }

    // Standing (or riding) where s is, from t1 to t2.
    bool standSafe(const FrogState& s, double t1, double t2) const {
        const Row& row = lanes.rows[s.row];
        const float z1 = zOf(s, t1), z2 = zOf(s, t2);
        if (!insideEdges(std::min(z1, z2) - hop.frogHalf, std::max(z1, z2) + hop.frogHalf)) return false;
        if (s.platform >= 0) {
            // A frog that rides slower than its platform drifts toward one end of it.
            const Mover& p = row.platforms[s.platform];
            if (p.sinking || p.unsafeDuring(t1, t2) || std::abs(z1 - lanes.zAt(p, t1)) > usable(p) ||
                std::abs(z2 - lanes.zAt(p, t2)) > usable(p))
                return false;
        }
        return clearOfHazards({t1, t2, s.x, s.x, z1, z2});
    }

    // How far from its centre a platform is safe footing: its ends are not.
    static float usable(const Mover& p) { return p.half - std::max(0.25f, 0.12f * p.half) - 0.2f; }

    // The platform of a river row that the frog lands safely on at z at time t, if any.
    int platformAt(const Row& row, float z, double t) const {
        int best = -1;
        float bestGap = 0;
        for (int i = 0; i < int(row.platforms.size()); ++i) {
            const Mover& p = row.platforms[i];
            if (p.sinking) continue;
            const float gap = usable(p) - std::abs(z - lanes.zAt(p, t));
            if (gap >= 0 && (best < 0 || gap > bestGap)) best = i, bestGap = gap;
        }
        return best;
    }

    // Where the frog is after coming down at (x, z) on row r at time t, ready again at `ready`.
    // A hop across the lanes reaches its row at t but only drops onto a platform at `touch`,
    // while the platform drifts on under it: the footing must hold at both.
    std::optional<FrogState> arrive(int r, float x, float z, double t, double ready, int credit,
                                    double touch = -1) const {
        const Row& row = lanes.rows[r];
        FrogState next{r, x, z, t, 0, -1, ready, credit};
        if (row.river) {
            next.platform = platformAt(row, z, t);
            if (next.platform < 0) return std::nullopt;
            const Mover& p = row.platforms[next.platform];
            if (touch > t && std::abs(z - lanes.zAt(p, touch)) > usable(p)) return std::nullopt;
            // What glides to and fro slides from under a frog rather than carrying it.
            next.vz = p.turnsBack ? 0 : p.vz * hop.rideShare;
        }
        if (!standSafe(next, t, ready)) return std::nullopt;
        return next;
    }

    // The flight of a hop across the lanes from x at lift-off to `to`, at the hop's speed.
    Leg flight(double lift, float x, float to, float z) const {
        return {lift, lift + std::abs(to - x) / std::max(1.0f, hop.hopSpeed), x, to, z, z};
    }

    struct Step {
        std::optional<FrogState> state;
        bool goal = false;
    };

    // `doomed`: the frog can't stay where it is anyway, so only where the hop goes counts.
    Step step(const FrogState& s, double wait, Move move, bool doomed = false) const {
        const double press = s.ready + wait;
        const double lift = press + hop.launch;
        const double land = press + (move == Move::Left || move == Move::Right ? hop.sideLand : hop.forwardLand);
        // It takes the next press once it is ready again and stands.
        const double ready = std::max(press + hop.cycle, land + hop.settle);
        // It stands until lift-off; from then on the flight itself is checked.
        if (!doomed && !standSafe(s, s.ready, lift)) return {};
        const float z = zOf(s, lift);
        switch (move) {
        case Move::Forward: {
            if (s.row + 1 == int(lanes.rows.size())) {
                for (const OpenGoal& g : lanes.goals)
                    if (std::abs(z - lanes.zAt(g.motion, land)) <= std::max(0.3f, g.half - hop.frogHalf - 0.1f) &&
                        clearOfHazards(flight(lift, s.x, g.maxX + hop.frogHalfX, z)))
                        return {std::nullopt, true};
                return {};
            }
            const Leg leg = flight(lift, s.x, landingX(lanes.rows[s.row + 1], hop, true), z);
            if (!clearOfHazards(leg)) return {};
            return {arrive(s.row + 1, leg.x2, z, leg.t2, std::max(ready, leg.t2), s.credit + 1, land), false};
        }
        case Move::Back: {
            if (s.row == 0 || s.credit < 1) return {};
            const Leg leg = flight(lift, s.x, landingX(lanes.rows[s.row - 1], hop, false), z);
            if (!clearOfHazards(leg)) return {};
            return {arrive(s.row - 1, leg.x2, z, leg.t2, std::max(ready, leg.t2), s.credit - 1, land), false};
        }
        case Move::Left:
        case Move::Right: {
            const float to = z + (move == Move::Left ? -hop.sideStep : hop.sideStep);
            if (!clearOfHazards({lift, land, s.x, s.x, z, to})) return {};
            return {arrive(s.row, s.x, to, land, ready, s.credit), false};
        }
        case Move::None:
            break;
        }
        return {};
    }

    // Things that stand still in row r (a fence, a rock) may be in the way of a frog coming
    // at z: how far it has to go sideways to pass them; 0 when the way is open.
    float wayRound(int r, float z) const {
        if (r >= int(lanes.rows.size())) return 0;
        const float rowX = lanes.rows[r].x;
        float lo = z, hi = z;
        bool blocked = false;
        // Grow the blocked stretch over every still thing that touches it.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Mover& h : lanes.hazards) {
                if (std::abs(h.vz) >= kStill || h.turnsBack || h.maxX < rowX - kRowReach || h.minX > rowX + kRowReach)
                    continue;
                const float reach = h.half + hop.frogHalf + kHazardRoom;
                const float a = h.z - reach, b = h.z + reach;
                if (b < lo || a > hi) continue;
                blocked = true;
                if (a < lo) lo = a, grew = true;
                if (b > hi) hi = b, grew = true;
            }
        }
        return blocked ? std::min(z - lo, hi - z) : 0;
    }

    // A frog in a column blocked further on must go round first: a place from which the next
    // row is blocked is no step forward, and the way round still to go costs as it shrinks.
    float columnCost(const FrogState& s) const {
        const float next = wayRound(s.row + 1, s.z);
        const float after = wayRound(s.row + 2, s.z);
        return (next > 0 ? kRowWorth : 0) + kColumnCost * std::max(next, after);
    }

    // How far the frog is from where it is heading. Near the goal line that is the nearest open
    // slot to where its ride takes it soon: a platform drifting away from every open slot is
    // worth less than one drifting toward one.
    float offTarget(const FrogState& s) const {
        if (s.row + 2 < int(lanes.rows.size()) || lanes.goals.empty()) return std::abs(s.z - targetZ);
        const float soon = s.z + s.vz * kDriftLook;
        float off = 1e9f;
        for (const OpenGoal& g : lanes.goals) off = std::min(off, std::abs(soon - lanes.zAt(g.motion, s.ready)));
        return off;
    }

    // How long, up to the longest rest looked at, the frog can stay where s is from its ready
    // time on, given that it can stay `known`.
    double restFor(const FrogState& s, double known = kRestAfter) const {
        double safe = known;
        for (double rest : kLongerRests) {
            if (rest <= known) continue;
            if (!standSafe(s, s.ready, s.ready + rest)) break;
            safe = rest;
        }
        return safe;
    }

    double restNeeded(int hopsLeft) const { return kRestAfter + hopsLeft * kRestPerHopLeft; }

    float worth(const FrogState& s, double now) const {
        const float align = (s.row + 2 >= int(lanes.rows.size()) ? 1.5f : 1.0f) * kAlignWorth;
        return kRowWorth * s.row - align * offTarget(s) - kTimeCost * float(s.ready - now) - columnCost(s) +
               kRestWorth * float(restFor(s) - kRestAfter);
    }

    // The soonest press of `move` after standing (or riding) where s is, up to `look` ahead,
    // that comes down safely or in a goal slot; nothing when the frog can't stay that long.
    std::optional<double> soonest(const FrogState& s, Move move, double look) const {
        for (double wait = 0; wait <= look; wait += kSoonStep) {
            if (!standSafe(s, s.ready, s.ready + wait + hop.launch)) return std::nullopt;
            const Step next = step(s, wait, move, true);
            if (next.goal || next.state) return s.ready + wait;
        }
        return std::nullopt;
    }

    // The best worth reachable from s in `depth` more hops; nothing when every way dies.
    // `pressAt`, when given, is set to when the best way presses first (-1: it stays).
    std::optional<float> best(const FrogState& s, int depth, double now, double* pressAt = nullptr) const {
        std::optional<float> out;
        if (pressAt) *pressAt = -1;
        if (standSafe(s, s.ready, s.ready + restNeeded(depth))) out = worth(s, now);
        if (depth == 0) return out;
        const auto consider = [&](double wait, Move move) {
            const Step next = step(s, wait, move);
            std::optional<float> value;
            if (next.goal)
                value = kRowWorth * float(lanes.rows.size()) + kGoalWorth - kTimeCost * float(s.ready + wait - now);
            else if (next.state)
                value = best(*next.state, depth - 1, now);
            if (value && (!out || *value > *out)) {
                out = value;
                if (pressAt) *pressAt = s.ready + wait;
            }
        };
        for (double wait : kWaits)
            for (Move move : kMoves) consider(wait, move);
        // After the first hop too, the hop on may come later than the short waits: a hop
        // along a platform now meets the next row's platform sooner.
        if (depth == kDepth - 1)
            if (const auto on = soonest(s, Move::Forward, kForwardLook); on && *on - s.ready > kWaits.back())
                consider(*on - s.ready, Move::Forward);
        return out;
    }
};

// A number in [0, 1) fixed by `vary` and `index` (a mix of their bits).
float unitOf(std::uint64_t vary, std::uint64_t index) {
    std::uint64_t x = vary + 0x9E3779B97F4A7C15ull * (index + 1);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return float(x >> 40) / float(1ull << 24);
}

} // namespace

float landingX(const Row& row, const HopModel& hop, bool forward) {
    return forward ? row.maxX + hop.frogHalfX - hop.rowOvershoot : row.minX - hop.frogHalfX + hop.rowOvershoot;
}

Decision planHop(const Lanes& lanes, const HopModel& hop, const FrogState& frog, float targetZ, double keepWait,
                 std::uint64_t vary) {
    if (frog.row < 0 || frog.row >= int(lanes.rows.size())) return {};
    const Planner planner{lanes, hop, targetZ};
    const double now = frog.ready;

    // Standing still this frame is a plan too: whatever is best after a wait. The press the
    // last plan timed (its first, or the one after the hop it made) is looked at again, on time.
    Decision decision;
    std::optional<float> bestValue;
    // Staying costs the time of a hop at least: the frog takes its next press later, and every
    // hop in the other plans is charged its time. A stay worth the same as each plan's worth
    // at its end held the frog on a verge while a way on stood open.
    if (planner.standSafe(frog, now, now + planner.restNeeded(kDepth)))
        bestValue = planner.worth(frog, now) - kTimeCost * float(hop.cycle);
    // `vary` favours each first move by a share of its own, whatever the wait before it: the
    // time a wait costs still counts in full, so a favoured move is never put off frame after
    // frame.
    std::array<float, kMoves.size()> favour{};
    for (std::size_t m = 0; vary && m < kMoves.size(); ++m) favour[m] = kTieSpread * unitOf(vary, m);
    std::vector<double> waits(kFirstWaits.begin(), kFirstWaits.end());
    if (keepWait > 0) waits.push_back(keepWait);
    if (const auto on = planner.soonest(frog, Move::Forward, kForwardLook)) waits.push_back(*on - now);
    for (double wait : waits)
        for (std::size_t m = 0; m < kMoves.size(); ++m) {
            const Move move = kMoves[m];
            const auto next = planner.step(frog, wait, move);
            std::optional<float> value;
            double thenAt = -1;
            if (next.goal)
                value = kRowWorth * float(lanes.rows.size()) + kGoalWorth - kTimeCost * float(wait);
            else if (next.state)
                value = planner.best(*next.state, kDepth - 1, now, &thenAt);
            if (value) *value += favour[m];
            if (value && (!bestValue || *value > *bestValue)) {
                bestValue = value;
                decision.move = wait == 0 ? move : Move::None;
                decision.wait = wait;
                decision.thenPressAt = thenAt;
            }
        }
    decision.safe = bestValue.has_value();
    if (decision.safe) {
        if (decision.move == Move::None && decision.wait == 0) decision.wait = -1; // stays put
        return decision;
    }

    // Nothing is safe for long: take the hop that keeps the frog alive longest once it is
    // down, one that is away before anything reaches it first.
    for (bool doomed : {false, true}) {
        Decision escape;
        double longest = -1;
        for (Move move : kMoves) {
            const auto next = planner.step(frog, 0, move, doomed);
            if (next.goal) return {move, false, 0};
            if (!next.state) continue;
            const double rest = planner.restFor(*next.state, 0);
            if (rest > longest) longest = rest, escape = {move, false, 0};
        }
        if (longest >= 0) return escape;
    }
    return {};
}

} // namespace autoplay
