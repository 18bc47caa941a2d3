/*
 * A priority queue hands back the earliest call, with a rising order number to break ties. The
 * same number, compared with the counter as it stood when the pass began, tells runDue() which
 * calls were made during the pass.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace mw {

void Scheduler::at(double due, ObjectRef owner, std::uint64_t componentSerial, std::function<void()> fn,
                   std::function<void()> dropped) {
    queue_.push(Call{due, nextOrder_++, owner, componentSerial, std::move(fn), std::move(dropped)});
}

bool Scheduler::ownerCanRun(const Call& call) {
    if (call.owner == ObjectRef()) return true; // an engine call tied to nothing
    SceneObject* object = call.owner.get();
    if (!object) return false;
    // Serial 0 ties the call to the object alone, so whether that object is active isn't asked.
    if (call.componentSerial == 0) return true;
    Component* component = object->componentBySerial(call.componentSerial);
    return component && component->isActiveAndEnabled();
}

void Scheduler::runDue(const Time& time) {
    const std::uint64_t passLimit = nextOrder_;
    std::vector<Call> tooNew;
    while (!queue_.empty() && time.reached(queue_.top().due)) {
        Call call = queue_.top();
        queue_.pop();
        // With passLimit 5, calls 0 to 4 may run and call 5 is held back. Pushing it back at once
        // would make this loop pop it again without end.
        if (call.order >= passLimit) {
            tooNew.push_back(std::move(call));
            continue;
        }
        if (ownerCanRun(call))
            call.fn();
        else if (call.dropped)
            call.dropped();
    }
    for (auto& call : tooNew) queue_.push(std::move(call));
}

void Scheduler::clear() { queue_ = {}; }

} // namespace mw
