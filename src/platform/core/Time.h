#pragma once
// Game time. Clocks are doubles so that a run of hours does not drift.
#include <cstdint>

namespace mw {

class Time {
public:
    double deltaTime = 0;          // this frame, scaled by timeScale
    double unscaledDeltaTime = 0;  // this frame, as measured (or 1/targetFrameRate headless)
    double fixedDeltaTime = 0.02;  // the physics step
    double time = 0;               // scaled game time since launch
    double timeSinceLaunch = 0;    // unscaled
    double timeScale = 1;
    int targetFrameRate = 60;
    std::uint64_t frameCount = 0;

    // Due times are compared with this slack so that a sum of frame deltas that lands a hair
    // under a due time (0.01 is not exact in binary) still counts as having reached it.
    static constexpr double kEpsilon = 1e-9;
    bool reached(double due) const { return time + kEpsilon >= due; }
};

} // namespace mw
