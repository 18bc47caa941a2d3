/*
 * Turns a clip's parallel lists into checked tracks and time-ordered events on waking, then moves
 * a clip clock on with each step. awake must come before step: it builds both lists, settles the
 * clip length and registers with Animations. A step walks the clock first and gathers the events
 * it passes, then writes the pose once for the final time, and last runs the gathered operations.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animations.h"
#include "platform/core/ComponentChecks.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace mw {

namespace {

using checks::formatNumber;

// A looping clip shorter than this would loop thousands of times in one frame.
constexpr double kMinimumLength = 0.001;

// Only reports a mismatch; the cut to the shortest list is made in buildTracks.
void checkCount(const Animator& animator, const char* field, std::size_t count, std::size_t expected) {
    if (count == expected) return;
    logLine(checks::where(animator) + ": paths has " + std::to_string(expected) + " entries but " + field +
            " has " + std::to_string(count) + "; the unmatched ones are left out");
}

// "" when the times rise from 0 or more; otherwise what is wrong.
std::string checkTimes(const std::vector<double>& times) {
    for (std::size_t k = 0; k < times.size(); ++k) {
        // The finite test is needed for NaN, which compares false with everything and would pass
        // both "less than" tests.
        if (!std::isfinite(times[k]) || times[k] < 0)
            return "key " + std::to_string(k) + " has time " + formatNumber(times[k]) + "; times are 0 or more";
        if (k > 0 && times[k] < times[k - 1])
            return "key " + std::to_string(k) + " has time " + formatNumber(times[k]) + " after " +
                   formatNumber(times[k - 1]) + "; times must not fall";
    }
    return {};
}

} // namespace

void Animator::awake() {
    buildTracks();
    buildEvents();
    double last = 0;
    // back() needs at least one key, which holds because buildTracks leaves out tracks without
    // keys.
    for (const AnimationTrack& track : tracks_) last = std::max(last, track.times.back());
    for (const Event& event : events_) last = std::max(last, event.time);
    if (!std::isfinite(length) || length < 0) {
        logLine(checks::where(*this) + ": length must be 0 or more, got " + formatNumber(length) +
                "; using the last key or event, " + formatNumber(last));
        length = 0;
    } else if (length > 0 && length < kMinimumLength) {
        logLine(checks::where(*this) + ": length must be at least " + formatNumber(kMinimumLength) +
                " s, got " + formatNumber(length) + "; using " + formatNumber(kMinimumLength));
        length = kMinimumLength;
    }
    // With length 0, a last key at 0.4 and a last event at 0.5, the clip lasts 0.5. A result of
    // exactly 0 is left alone below, because step treats it as a single pose.
    clipLength_ = length > 0 ? length : last;
    if (clipLength_ > 0 && clipLength_ < kMinimumLength) clipLength_ = kMinimumLength;
    world().subsystem<Animations>().add(*this);
}

void Animator::buildTracks() {
    // The shortest of the four lists sets the count, so the indexing below stays in range even
    // when the lists differ in length.
    const std::size_t count = std::min({paths.size(), properties.size(), times.size(), values.size()});
    checkCount(*this, "properties", properties.size(), paths.size());
    checkCount(*this, "times", times.size(), paths.size());
    checkCount(*this, "values", values.size(), paths.size());
    tracks_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string label = checks::where(*this) + ": track " + std::to_string(i) + " ('" + paths[i] +
                                  "' " + properties[i] + ")";
        const auto property = parseAnimatedProperty(properties[i]);
        SceneObject* target = paths[i] == "." ? &object() : object().find(paths[i]);
        // The first fault found is the one reported. A track that passes has a target, as many
        // values as times, at least one key and times that don't fall, which is what sample needs.
        std::string why;
        if (!property)
            why = "unknown property '" + properties[i] + "' (known: position, rotation, scale)";
        else if (!target)
            why = "no object at that path under '" + object().name() + "'";
        else if (times[i].size() != values[i].size())
            why = "has " + std::to_string(times[i].size()) + " times but " + std::to_string(values[i].size()) +
                  " values";
        else if (times[i].empty())
            why = "has no keys";
        else
            why = checkTimes(times[i]);
        if (!why.empty()) {
            logLine(label + ": " + why + "; the track is left out");
            continue;
        }
        tracks_.push_back({target->ref(), *property, times[i], values[i]});
    }
}

void Animator::buildEvents() {
    if (eventTimes.size() != eventOps.size())
        logLine(checks::where(*this) + ": eventTimes has " + std::to_string(eventTimes.size()) +
                " entries but eventOps has " + std::to_string(eventOps.size()) + "; the unmatched ones are left out");
    events_.clear();
    const std::size_t count = std::min(eventTimes.size(), eventOps.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(eventTimes[i]) || eventTimes[i] < 0) {
            logLine(checks::where(*this) + ": event " + std::to_string(i) + " ('" + eventOps[i] +
                    "') has time " + formatNumber(eventTimes[i]) + "; times are 0 or more; the event is left out");
            continue;
        }
        // Skipped when length is 0, since the last event then helps to set the clip's end and
        // can't lie past it.
        if (length > 0 && eventTimes[i] > length) {
            logLine(checks::where(*this) + ": event " + std::to_string(i) + " ('" + eventOps[i] + "') at " +
                    formatNumber(eventTimes[i]) + " s is past the clip's length " + formatNumber(length) +
                    " s and would never run; the event is left out");
            continue;
        }
        events_.push_back({eventTimes[i], eventOps[i]});
    }
    // The stable sort keeps events with equal times in the order the clip lists them.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
}

// Changes only the clock and its flags. Clearing finished_ is what lets a stopped clip move again,
// as step returns at once while it is set.
void Animator::restart() {
    time_ = 0;
    atStart_ = true;
    finished_ = false;
}

// The start is left out and the end included, so an event on a frame boundary runs once: steps 0
// to 0.2 and 0.2 to 0.4 give an event at 0.2 to the first only. The pointers collected lead into
// events_, which only buildEvents changes.
void Animator::passEvents(double from, double to, bool fromIncluded, std::vector<Event*>& out) {
    for (Event& event : events_) {
        const bool afterFrom = fromIncluded ? event.time + Time::kEpsilon >= from : event.time > from + Time::kEpsilon;
        if (afterFrom && event.time <= to + Time::kEpsilon) out.push_back(&event);
    }
}

void Animator::step(double seconds) {
    // Written as a negated test so that NaN is turned away along with negative steps.
    if (finished_ || !(seconds >= 0)) return;
    std::vector<Event*> due;
    if (clipLength_ <= 0) {
        // Every key at 0: a single pose, written once.
        passEvents(0, 0, atStart_, due);
        // Set even for a looping clip, because a lap of no length would never use up the remaining
        // time.
        finished_ = true;
    } else {
        double remaining = seconds;
        // Each pass covers one lap or the part of it that is left. For a looping clip of length
        // 0.4 at time 0.3, a step of 0.6 runs 0.3 to 0.4, then 0 to 0.4, then 0 to 0.1, gathering
        // events from all three stretches and ending at 0.1.
        for (;;) {
            const double from = time_;
            const bool reachesEnd = from + remaining + Time::kEpsilon >= clipLength_;
            const double to = reachesEnd ? clipLength_ : from + remaining;
            // The tolerance can put the end slightly beyond the time asked for, which would make
            // the remainder negative without the clamp.
            remaining = std::max(0.0, remaining - (to - from));
            passEvents(from, to, atStart_, due);
            // Cleared after the first stretch so that an event at 0 isn't gathered again by the
            // next step, even if this one moved by 0 seconds.
            atStart_ = false;
            time_ = to;
            if (!reachesEnd) break;
            if (!loop) {
                finished_ = true;
                break;
            }
            time_ = 0;
            // A new lap includes its start again; without this, events at 0 would run in the first
            // lap only.
            atStart_ = true;
        }
    }
    for (const AnimationTrack& track : tracks_) track.apply(time_);
    for (Event* event : due) {
        // An operation may stop the clip or remove its object; then this step's other events are dropped.
        if (!isActiveAndEnabled() || object().destroying()) break;
        runEvent(*event);
    }
}

void Animator::runEvent(Event& event) {
    // The first component whose type has the operation takes the event, and the search stops
    // there, so a second one with the same operation name isn't called.
    for (Component* c : object().getComponents<Component>()) {
        const auto it = c->type().operations.find(event.op);
        if (it == c->type().operations.end()) continue;
        it->second(*c);
        return;
    }
    // The mark is kept on the event, so a looping clip logs a missing operation once and not on
    // each lap.
    if (event.reported) return;
    event.reported = true;
    logLine(checks::where(*this) + ": event at " + formatNumber(event.time) + " s: nothing on '" +
            object().name() + "' has the operation '" + event.op + "'");
}

} // namespace mw
