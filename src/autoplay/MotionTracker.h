#pragma once
// How the things on the lanes move, as a watcher sees it: each object's drift along the lane
// from where it was a moment ago, and its height against the highest it has been seen at (a
// diving turtle sinks). An object that jumps across the screen has wrapped to the other edge;
// its drift is kept and measured afresh from there. What it keeps of each object's past: the
// stretch of the lane it has been seen on and whether it has turned back (a snake, a gliding
// island or goal swings to and fro), when it last went under and how often it does (a diving
// turtle keeps a rhythm), and when its jaw last began to move (a crocodile's tell of a bite).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "autoplay/SceneView.h"

namespace autoplay {

// A top this far below its highest has gone under (a dive); back within it, it is up again.
inline constexpr float kUnder = 0.15f;

struct Motion {
    float vz = 0;        // units per second along z
    bool measured = false;
    float sunk = 0;      // how far below the highest seen its top is now
    float lo = 0, hi = 0; // the stretch of z its centre has been seen on
    bool turnsBack = false; // it has been seen to reverse its drift
    // Its dives: the start of the last one (-1e9: none seen), how long one lasts and the time
    // from one start to the next (0: not seen twice).
    double lastDive = -1e9, diveLength = 0, divePeriod = 0;
    // The deep part of a dive, where a frog on it drowns, from and to these times after the
    // dive's start (both 0 until a dive has been seen to come up out of it).
    double deepFrom = 0, deepTo = 0;
    bool deep = false; // it is that deep now
    // Its glides: from standing still to on the move and still again (an island that slides
    // away and back), like the dives.
    double lastGlide = -1e9, glideLength = 0, glidePeriod = 0;
    bool hasJaw = false;       // it has a moving trigger part: a crocodile
    // When its jaw last began to move after standing still a while: a crocodile's jaw snaps
    // before it bites, and opens for the bite straight after.
    double lastTell = -1e9;
    bool turning = false;      // its box changed shape as it turned (a turning bridge)
};

// A place beyond a screen edge where hazards keep appearing (a plane's airstrip, a boulder's
// slope): where, how big, when the last came and how long between two.
struct Spawner {
    float minX = 0, maxX = 0, z = 0, half = 0;
    double last = 0;
    double minGap = 0, maxGap = 0; // 0: only one seen so far
    std::uint64_t lastKey = 0;     // the last one, whose drift tells how fast they come
};

class MotionTracker {
public:
    const std::vector<Spawner>& spawners() const { return spawners_; }
    // Every object of the view, at game time `now`. Objects not seen for a while are forgotten.
    void observe(const SceneView& view, double now);
    Motion motionOf(std::uint64_t key) const;
    void clear() {
        tracks_.clear();
        spawners_.clear();
        startedAt_ = -1;
    }
    // When the tracker first saw this scene.
    double startedAt() const { return startedAt_; }

private:
    struct Track {
        float anchorZ = 0;
        double anchorT = 0;
        float lastZ = 0;
        double lastT = 0;
        float vz = 0;
        bool measured = false;
        float topY = 0, highestTopY = -1e9f;
        float lo = 1e9f, hi = -1e9f;
        bool turnsBack = false;
        bool under = false;
        double lastDive = -1e9, diveLength = 0, divePeriod = 0;
        bool deep = false;
        double deepSince = 0, deepFrom = 0, deepTo = 0;
        bool stillSeen = false, gliding = false;
        double lastGlide = -1e9, glideLength = 0, glidePeriod = 0;
        bool hasJaw = false;
        float restTurn = 1e9f;
        bool jawMoving = false;
        double jawStillSince = -1e9, lastTell = -1e9;
        float sizeX = -1;
        bool turning = false;
    };
    void see(const Seen& seen, double now);
    void spawned(const Seen& seen, double now);

    std::unordered_map<std::uint64_t, Track> tracks_;
    std::vector<Spawner> spawners_;
    double startedAt_ = -1;
    double now_ = 0;
};

} // namespace autoplay
