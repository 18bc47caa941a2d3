#pragma once
// Calls that fall due in game time. Calls due at the same moment run in the order they were
// scheduled. A call owned by a component runs only if that component still exists and is
// active and enabled; one owned by an object only if the object still exists.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "platform/core/Handles.h"

namespace mw {

class Time;

class Scheduler {
public:
    // `dropped`, when given, runs instead of `fn` if the owner can't run the call when it falls
    // due, so whoever waits on the call can let go.
    void at(double due, ObjectRef owner, std::uint64_t componentSerial, std::function<void()> fn,
            std::function<void()> dropped = {});

    // Runs every call due by now that was scheduled before this pass began; a call scheduled
    // while the pass runs waits for the next frame even when it is already due (a delay of 0
    // means "next frame", also while the time scale is 0).
    void runDue(const Time& time);

    std::size_t pending() const { return queue_.size(); }
    void clear();

private:
    struct Call {
        double due;
        std::uint64_t order;
        ObjectRef owner;
        std::uint64_t componentSerial;
        std::function<void()> fn;
        std::function<void()> dropped;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    static bool ownerCanRun(const Call& call);

    std::priority_queue<Call, std::vector<Call>, Later> queue_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace mw
