#pragma once
// How the things on the lanes move, as a watcher sees it: each object's drift along the lane
// from where it was a moment ago, and its height against the highest it has been seen at (a
// diving turtle sinks). An object that jumps across the screen has wrapped to the other edge;
// its drift is kept and measured afresh from there.
#include <cstdint>
#include <unordered_map>

#include "autoplay/SceneView.h"

namespace autoplay {

struct Motion {
    float vz = 0;        // units per second along z
    bool measured = false;
    float sunk = 0;      // how far below the highest seen its top is now
};

class MotionTracker {
public:
    // Every object of the view, at game time `now`. Objects not seen for a while are forgotten.
    void observe(const SceneView& view, double now);
    Motion motionOf(std::uint64_t key) const;
    void clear() { tracks_.clear(); }

private:
    struct Track {
        float anchorZ = 0;
        double anchorT = 0;
        float lastZ = 0;
        double lastT = 0;
        float vz = 0;
        bool measured = false;
        float topY = 0, highestTopY = -1e9f;
    };
    void see(std::uint64_t key, const Box& box, double now);

    std::unordered_map<std::uint64_t, Track> tracks_;
};

} // namespace autoplay
