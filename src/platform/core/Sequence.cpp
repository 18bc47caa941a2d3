/*
 * Drives coroutines through the scheduler: start() takes over the handle, resume() runs the body
 * to its next wait, and the awaiter asks resumeAfter() to schedule the following resume().
 * Scheduled calls carry the id, not the handle, so one that falls due after its sequence has ended
 * finds no entry and does nothing. Whatever removes an entry also destroys its coroutine frame.
 */
#include "platform/core/Sequence.h"

#include "platform/core/World.h"

namespace mw {

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
    h.promise().world->sequences().resumeAfter(h.promise().id, seconds);
}

void Sequences::start(Sequence sequence, Behaviour& owner) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    const std::uint64_t id = nextId_++;
    h.promise().world = &world_;
    h.promise().id = id;
    // The entry and the promise's world and id must be in place before the first resume, because a
    // wait in the body reads them straight away.
    running_[id] = Running{h, ComponentHandle(&owner)};
    resume(id);
}

void Sequences::resumeAfter(std::uint64_t id, double seconds) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    const ComponentHandle& owner = it->second.owner;
    // A resume that is dropped (the behaviour was disabled or its object deactivated while the
    // sequence waited) ends the sequence: nothing would ever resume it again.
    world_.scheduler().at(world_.time().time + std::max(0.0, seconds), owner.object(), owner.serial(),
                          [this, id] { resume(id); }, [this, id] { end(id); });
}

void Sequences::resume(std::uint64_t id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    Sequence::Handle h = it->second.handle;
    h.resume();
    // The final suspend keeps a finished frame alive so that done() can be asked, which leaves
    // destroying it to this code.
    if (h.done()) {
        h.destroy();
        running_.erase(id);
    }
}

void Sequences::end(std::uint64_t id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    it->second.handle.destroy();
    running_.erase(it);
}

void Sequences::killOwnedBy(ObjectId object) {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->second.owner.object().id() == object) {
            it->second.handle.destroy();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

void Sequences::clear() {
    for (auto& [id, r] : running_) r.handle.destroy();
    running_.clear();
}

} // namespace mw
