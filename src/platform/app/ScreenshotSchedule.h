#pragma once
// The screenshots a run was asked for, taken as their times come: each from the first frame
// drawn at or after its time since launch.
#include <cstddef>
#include <vector>

#include "platform/app/Options.h"

namespace mw {

class Renderer;

class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

    // After a frame is drawn and before it is shown: writes every screenshot now due.
    void takeDue(double timeSinceLaunch, Renderer& renderer);
    // At the end of the run: logs each screenshot whose time never came. The run's exit
    // code as far as screenshots go: 0 when every one was written, 2 when a file could not
    // be written, else 1 when the run ended before a screenshot's time.
    int finish(double timeSinceLaunch);

private:
    std::vector<ScreenshotRequest> requests_; // by time; equal times keep their order
    std::size_t next_ = 0;
    bool writeFailed_ = false;
    bool notTaken_ = false;
};

} // namespace mw
