#pragma once
// The stage as the bot plans over it: the rows in the order the frog crosses them, each
// either ground or river (with what floats on it), everything that kills on touch wherever it
// is, the open goal slots beyond the last row, and the screen edges. Positions are predicted
// from the drift the tracker has seen, wrapping from one screen edge to the other as lane
// objects do.
#include <vector>

#include "autoplay/MotionTracker.h"
#include "autoplay/SceneView.h"

namespace autoplay {

// A stretch of game time.
struct Window {
    double from = 0, to = 0;
};

struct Mover {
    float z = 0;     // centre, at the time the lanes were read
    float half = 0;  // half its length along the lane
    float vz = 0;
    bool sinking = false;
    // Lane objects wrap from one screen edge to the other; what is seen beyond an edge (a
    // plane coming in) does not, and what swings to and fro turns back at the ends of [lo, hi].
    bool wraps = true;
    bool turnsBack = false;
    float lo = 0, hi = 0;
    // When standing on it is deadly: a turtle under water, a crocodile's bite.
    std::vector<Window> unsafe;
    bool unsafeDuring(double t1, double t2) const;
    float minX = 0, maxX = 0; // how far it reaches across the lanes
};

struct Row {
    float x = 0;
    float minX = 0, maxX = 0; // the row volume the frog stops in when it hops onto the row
    bool river = false;
    std::vector<Mover> platforms;
};

struct OpenGoal {
    int slot = 0;
    float z = 0;
    float half = 0;
    Mover motion; // a goal slot may glide to and fro
    float maxX = 0; // the frog reaches the slot when its front meets this
};

struct Lanes {
    double readAt = 0; // game time of the reading
    std::vector<Row> rows;
    std::vector<Mover> hazards; // every one, on whichever row or between rows it is
    std::vector<OpenGoal> goals; // beyond the last row
    float leftEdgeZ = 0, rightEdgeZ = 0;

    // Where a mover's centre is at game time t.
    float zAt(const Mover& m, double t) const;
};

// The row a frog at x across the lanes stands on: the nearest row line, if the frog is nearer to
// it than halfway to the next one (-1: none).
int rowAt(const Lanes& lanes, float x);

// Rows up to the goal line; `filled` marks the slots the bot knows are taken.
Lanes readLanes(const SceneView& view, const MotionTracker& motion, const std::vector<bool>& filled, double now);

} // namespace autoplay
