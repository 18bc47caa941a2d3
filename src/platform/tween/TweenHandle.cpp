/*
 * Turns chained option calls into changes on a tween's shared state. A handle holds only an id,
 * which each call looks up afresh; when the lookup finds nothing, the call does nothing and still
 * returns the handle, so a chain carries on. Bad durations, delays and loop counts are logged and
 * replaced with usable values.
 */
#include "platform/tween/TweenHandle.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/Tweens.h"

namespace mw {

namespace {

// The target can be gone while its tween still has state, so log lines must not assume a name.
std::string targetName(const detail::TweenState& t) {
    return t.target ? "'" + t.target->name() + "'" : "a destroyed object";
}

double checkedSeconds(const detail::TweenState& t, const char* what, double seconds) {
    // The finite test turns away NaN and infinity; -0.5 fails the second test, is logged and
    // becomes 0.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    std::ostringstream line;
    line << "tween on " << targetName(t) << ": " << what << " " << seconds << " is not a number of seconds from 0 up; using 0";
    logLine(line.str());
    return 0;
}

} // namespace

detail::TweenState* TweenHandle::state() const { return tweens_ ? tweens_->find(id_) : nullptr; }

TweenHandle& TweenHandle::duration(double seconds) {
    if (auto* t = state()) {
        tweens_->beforeOptionChange(*t);
        t->setDuration(checkedSeconds(*t, "duration", seconds));
    }
    return *this;
}

TweenHandle& TweenHandle::delay(double seconds) {
    if (auto* t = state()) t->delay = checkedSeconds(*t, "delay", seconds);
    return *this;
}

TweenHandle& TweenHandle::curve(Ease curve) {
    if (auto* t = state()) {
        tweens_->beforeOptionChange(*t);
        t->curve = curve;
    }
    return *this;
}

TweenHandle& TweenHandle::loop(Loop mode, int cycles) {
    auto* t = state();
    if (!t) return *this;
    t->loop = mode;
    if (mode == Loop::None) {
        // Loop::None ignores the count passed in: loop(Loop::None, 5) plays once.
        t->cycles = 1;
    } else if (cycles == kForever || cycles >= 1) {
        t->cycles = cycles;
    } else {
        // Reached by 0 and by negatives other than kForever (-1), such as -2.
        logLine("tween on " + targetName(*t) + ": loop count " + std::to_string(cycles) +
                " is neither a count from 1 up nor kForever; playing once");
        t->cycles = 1;
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto* t = state()) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::unscaledTime(bool on) {
    if (auto* t = state()) t->unscaled = on;
    return *this;
}

bool TweenHandle::running() const { return state() != nullptr; }

void TweenHandle::kill() {
    if (auto* t = state()) tweens_->retire(*t);
}

} // namespace mw
