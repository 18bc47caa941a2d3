/*
 * Takes a run's screenshots as their times come. The requests are sorted once, so next_ alone
 * parts those dealt with from those still waiting; takeDue moves it on, and finish logs what is
 * left and turns the two flags into an exit code.
 */
#include "platform/app/ScreenshotSchedule.h"

#include <algorithm>

#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace mw {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests) : requests_(std::move(requests)) {
    std::stable_sort(requests_.begin(), requests_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.at < b.at; });
}

void ScreenshotSchedule::takeDue(double timeSinceLaunch, Renderer& renderer) {
    // Several requests may fall due in one frame and are then all taken from it. A failed write
    // isn't tried again.
    for (; next_ < requests_.size() && timeSinceLaunch + Time::kEpsilon >= requests_[next_].at; ++next_)
        if (!renderer.screenshot(requests_[next_].path)) writeFailed_ = true;
}

int ScreenshotSchedule::finish(double timeSinceLaunch) {
    for (; next_ < requests_.size(); ++next_) {
        logLine("screenshot: '" + printable(requests_[next_].path) + "' (at " + checks::formatNumber(requests_[next_].at) +
                " s) not taken: the run ended at " + checks::formatNumber(timeSinceLaunch) + " s");
        notTaken_ = true;
    }
    return writeFailed_ ? 2 : notTaken_ ? 1 : 0;
}

} // namespace mw
